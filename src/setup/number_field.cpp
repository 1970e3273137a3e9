/*
 * Tests typed numbers against a box's rule and keeps scroll bar numbers within it.
 */
#include "setup/number_field.h"

#include <algorithm>

#include "core/convert.h"

namespace orbelune {

std::optional<std::int16_t> AcceptedNumber(const NumberFieldRule& rule, std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  // Rounding comes before the range test: for 5 to 99, "4.5" becomes 4 and is refused, while
  // "98.5" becomes 98 and passes.
  const double whole = RoundHalfEven(ToNumber(text));
  if (whole < rule.lowest || whole > rule.highest) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

std::int16_t SteppedNumber(const NumberFieldRule& rule, std::int32_t number, std::int32_t step) {
  // A number already outside is pulled to the edge: under 5 to 99, 500 stepped by -1 gives 99.
  return static_cast<std::int16_t>(
      std::clamp<std::int32_t>(number + step, rule.lowest, rule.highest));
}

bool FitsScrollBar(const NumberFieldRule& rule, std::int32_t value) {
  return value >= rule.lowest && value <= rule.highest;
}

}  // namespace orbelune
