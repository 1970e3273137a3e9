#include <bit>
#include <cmath>

#include "core/convert.h"
#include "core/error_trap.h"
#include "engine/engine.h"

namespace orbelune {
namespace {
// SplitMix64's finaliser: spreads every bit of the input over the output.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}
}  // namespace

// A uniform single-precision number in [0, 1) from 24 bits of one draw.
float Engine::NextUniform() {
  const std::uint32_t draw = static_cast<std::uint32_t>(random_() - std::minstd_rand::min());
  return static_cast<float>(draw >> 7) * 0x1.0p-24f;
}

std::int16_t Engine::RandomCoordinate(std::int32_t limit, std::int32_t avoid) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  // The clock is mixed into the generator's state rather than replacing it,
  // so calls within one clock tick go on with fresh draws.
  quietly([&] {
    const std::uint64_t state = random_();
    const std::uint64_t clock = std::bit_cast<std::uint32_t>(clock_());
    random_.seed(static_cast<std::uint_fast32_t>(Mix((state << 32) ^ clock) % 2147483647u));
  });
  std::int32_t attempts = 0;
  std::int16_t r = 0;
  do {
    ++attempts;
    quietly([&] {
      const double u = NextUniform();
      r = ToInt16(std::floor(static_cast<double>(limit) * u));
    });
    if (r == avoid) --r;
    if (r < 0) ++r;
  } while (r == avoid && attempts < 100);
  return r;
}

}  // namespace orbelune
