#pragma once
// The number rules that every part of the program shares: rounding with halves
// to the even neighbour, 16- and 32-bit ranges that raise Overflow (6), the
// numeric prefix of a text, strict number and boolean texts that raise Type
// mismatch (13), and the truncating integer division written `\`.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbelune {

// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double RoundHalfEven(double value);

// Round, then check the range; raise 6 outside it (and for NaN or infinity).
std::int16_t ToInt16(double value);
std::int32_t ToInt32(double value);

// The number that the leading characters of a text spell; leading blanks and
// tabs are skipped, and a text without one gives 0. "12abc" -> 12, " -3.5e1x" -> -35.
double NumericPrefix(std::string_view text);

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
