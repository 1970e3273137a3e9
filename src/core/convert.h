#pragma once
// The number rules that every part of the program shares: rounding with halves
// to the even neighbour, 16- and 32-bit ranges that raise Overflow (6), the
// numeric prefix of a text, strict number and boolean texts that raise Type
// mismatch (13), and the truncating integer division written `\`.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace orbelune {

// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
// Independent of the floating-point rounding mode, and inline and short: a
// frame makes thousands of these conversions.
inline double RoundHalfEven(double value) {
  // From 2^52 on every double is whole; NaN and the infinities fail the test
  // too and come back as they are.
  if (!(std::fabs(value) < 0x1p52)) return value;
  // Truncation toward zero is exact here, and so is what it leaves, which
  // lies strictly between -1 and 1 with the sign of `value`.
  const double whole = static_cast<double>(static_cast<std::int64_t>(value));
  const double rest = value - whole;
  if (rest == 0.0) return value;
  const double size = std::fabs(rest);
  const double away = whole + (rest < 0.0 ? -1.0 : 1.0);
  if (size != 0.5) return size < 0.5 ? whole : away;
  return static_cast<std::int64_t>(whole) % 2 == 0 ? whole : away;
}

// Raises Overflow (6).
[[noreturn]] void RaiseOverflow();

// Round, then check the range; raise 6 outside it (and for NaN or infinity).
template <class Int>
Int RoundChecked(double value) {
  const double r = RoundHalfEven(value);
  if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        r <= static_cast<double>(std::numeric_limits<Int>::max())))
    RaiseOverflow();
  return static_cast<Int>(r);
}
inline std::int16_t ToInt16(double value) { return RoundChecked<std::int16_t>(value); }
inline std::int32_t ToInt32(double value) { return RoundChecked<std::int32_t>(value); }

// The number that the leading characters of a text spell; leading blanks and
// tabs are skipped, and a text without one gives 0. "12abc" -> 12, " -3.5e1x" -> -35.
double NumericPrefix(std::string_view text);
// The same, but a number beyond the range of a double is an infinity of its
// sign, not 0: "1e400" -> +inf. For readers to whom such a number is not 0.
double NumericPrefixUnbounded(std::string_view text);

// True when the whole text, blanks around it aside, reads as a number.
bool IsNumeric(std::string_view text);

// The whole text as a number; raises 13 when it is not one.
double ToNumber(std::string_view text);

// "True" and "False" (any letter case) or a number, non-zero being true;
// raises 13 for anything else.
bool ToBoolean(std::string_view text);

// a \ b: both operands rounded to 32-bit integers first, the quotient
// truncated toward zero. Raises 11 when b rounds to 0 and 6 on overflow.
std::int32_t IntDiv(double a, double b);

// Decimal text of a whole number, as the settings file and the boxes show it.
std::string DecimalText(std::int64_t value);

}  // namespace orbelune
