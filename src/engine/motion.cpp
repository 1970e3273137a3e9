/*
 * Stateless arithmetic for moving and sizing the flying objects. ShowImage takes c from Slowness
 * and b from Growth once a frame, then hands them to the depth, coordinate and size steps of each
 * object.
 */
#include "engine/motion.h"

#include <algorithm>
#include <cmath>

#include "core/convert.h"
#include "core/runtime_error.h"

namespace orbelune::motion {
namespace {
float Quotient(float a, float b) {
  if (b == 0.0f) throw RuntimeError(kDivisionByZero);
  return a / b;
}
}  // namespace

std::int16_t Slowness(std::int16_t playspeed) {
  return ToInt16(IntDiv(ToInt16(110 - playspeed), 2));
}

float Growth(std::int16_t speedLevel) {
  return static_cast<float>(1.0 + static_cast<double>(speedLevel) / 50.0);
}

// The added 0.25 gets an object going: it starts at depth 0, where the quotient alone stays 0.
float NextDepth(float depth, std::int16_t c) {
  return depth + Quotient(depth, static_cast<float>(c)) + 0.25f;
}

std::int32_t NextCoordinate(std::int32_t position, std::int32_t step, std::int32_t centre,
                            float h, std::int16_t c) {
  const double f = position >= centre ? static_cast<double>(step) * h
                                      : -static_cast<double>(step) * h;
  // Tested by hand: the floating-point divisions below would yield infinity or NaN, not error 11.
  if (c == 0) throw RuntimeError(kDivisionByZero);
  const std::int16_t d = ToInt16(static_cast<double>(position) - centre);
  // Position 500, centre 400, step 2, h 1.5 and c 10 give 500 + 3 + 1 = 504.
  return ToInt32(static_cast<double>(position) + f + static_cast<double>(d) / c / c);
}

std::int16_t ImageSize(float depth, float b) {
  const std::int16_t s = ToInt16(std::floor(depth) * b);
  return std::clamp<std::int16_t>(s, 1, 36);
}

std::int16_t StarDiameter(float depth, float b) {
  const std::int16_t scaled = ToInt16(depth * b + 1.0f);
  return ToInt16(IntDiv(scaled, 10) + 3);
}

std::int32_t StepRatio(float a, float b) { return ToInt32(Quotient(a, b)); }

float RampedWarp(float warp, float limit) { return warp < limit ? warp + warp : warp; }

}  // namespace orbelune::motion
