/*
 * Centres a window by halving the spare room on each axis.
 */
#include "platform/center_offsets.h"

#include "core/convert.h"

namespace orbelune {
namespace {

std::int16_t HalfOf(double difference) { return ToInt16(IntDiv(ToInt32(difference), 2)); }

}  // namespace

TwipOffsets CenterOffsets(double screenWidth, double screenHeight, double windowWidth,
                          double windowHeight) {
  const std::int16_t top = HalfOf(screenHeight - windowHeight);
  const std::int16_t left = HalfOf(screenWidth - windowWidth);
  // Clamping follows the 16-bit conversion, so a half below -32768 raises instead of becoming 0.
  return {static_cast<std::int16_t>(left < 0 ? 0 : left),
          static_cast<std::int16_t>(top < 0 ? 0 : top)};
}

}  // namespace orbelune
