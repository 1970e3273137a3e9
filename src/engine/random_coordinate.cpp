#include <cmath>

#include "core/convert.h"
#include "core/error_trap.h"
#include "engine/engine.h"

namespace orbelune {

std::int16_t Engine::RandomCoordinate(std::int32_t limit, std::int32_t avoid) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  // The clock is mixed into the generator's state rather than replacing it,
  // so calls within one clock tick go on with fresh draws.
  quietly([&] { random_.Reseed(ClockReading()); });
  std::int32_t attempts = 0;
  std::int16_t r = 0;
  do {
    ++attempts;
    quietly([&] {
      const double u = random_.NextUniform();
      r = ToInt16(std::floor(static_cast<double>(limit) * u));
    });
    if (r == avoid) --r;
    if (r < 0) ++r;
  } while (r == avoid && attempts < 100);
  return r;
}

}  // namespace orbelune
