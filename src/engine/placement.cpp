// Where each flying object starts, and the first placement of all of them.
#include <cmath>

#include "core/convert.h"
#include "core/error_trap.h"
#include "core/runtime_error.h"
#include "engine/engine.h"
#include "engine/motion.h"

namespace orbelune {
namespace {

// A start coordinate lies 25 pixels inside the edges and never next to the
// centre line (compared in single precision, as the rules have it).
bool Admissible(std::int32_t value, std::int32_t extent, std::int32_t centre) {
  const float v = static_cast<float>(value);
  const float c = static_cast<float>(centre);
  return v >= 25.0f && v <= static_cast<float>(extent - 25) && !(v > c && v < c + 2.0f) &&
         !(v > c - 2.0f && v < c);
}

}  // namespace

void Engine::InitObject(FlyingObject& o) {
  // No start point exists on a smaller surface: the object is left as it is
  // rather than searched for forever.
  if (!CanPlaceOn(SurfaceWidth, SurfaceHeight)) return;
  const ErrorTrap quietly = ErrorTrap::Silent();
  do {
    quietly([&] { o.X = RandomCoordinate(SurfaceWidth, CenterX); });
  } while (!Admissible(o.X, SurfaceWidth, CenterX));
  do {
    quietly([&] { o.Y = RandomCoordinate(SurfaceHeight, CenterY); });
  } while (!Admissible(o.Y, SurfaceHeight, CenterY));
  o.Depth = 0.0f;
  const float dx = std::fabs(static_cast<float>(o.X - CenterX));
  const float dy = std::fabs(static_cast<float>(o.Y - CenterY));
  quietly([&] { o.XStep = motion::StepRatio(dx, dy); });
  quietly([&] { o.YStep = motion::StepRatio(dy, dx); });
}

void Engine::InitImage(std::int16_t i) {
  if (i < 1 || static_cast<std::size_t>(i) >= ImageObjects.size()) {
    throw RuntimeError(kSubscriptOutOfRange);
  }
  InitObject(ImageObjects[i]);
}

void Engine::InitStar(std::int16_t i) {
  if (i < 1 || static_cast<std::size_t>(i) >= StarObjects.size()) {
    throw RuntimeError(kSubscriptOutOfRange);
  }
  InitObject(StarObjects[i]);
  if (settings_.StarColor != 0 && static_cast<std::size_t>(i) < StarBrushIndex.size()) {
    const ErrorTrap quietly = ErrorTrap::Silent();
    quietly([&] { StarBrushIndex[i] = RandomCoordinate(5, 0); });
  }
}

void Engine::PlaceAllObjects() {
  if (TextEnabled) {
    if (settings_.NumPics < 1) throw RuntimeError(kSubscriptOutOfRange);
    ImageObjects.assign(static_cast<std::size_t>(settings_.NumPics) + 1, FlyingObject{});
    for (std::int16_t i = 1; i <= settings_.NumPics && i > 0; ++i) InitImage(i);
  }
  if (settings_.StarEnabl != 0) {
    StarCount = ToInt16(static_cast<double>(settings_.NumPics) * settings_.NumStars);
    if (StarCount < 1) throw RuntimeError(kSubscriptOutOfRange);
    StarObjects.assign(static_cast<std::size_t>(StarCount) + 1, FlyingObject{});
    if (settings_.StarColor != 0) {
      StarBrushIndex.assign(static_cast<std::size_t>(StarCount) + 1, 0);
    }
    for (std::int16_t i = 1; i <= StarCount && i > 0; ++i) InitStar(i);
  }
  damage_.Reserve(ImageObjects.size() + StarObjects.size());
}

}  // namespace orbelune
