/*
 * Turns text into numbers and booleans and does the truncating integer division. NumberLength
 * finds how much of a text is a number and ParseNumber converts just that stretch; the prefix
 * readers accept whatever follows it, while IsNumeric, and through it ToNumber, wants nothing left
 * over. The strict readers and the division raise RuntimeError on failure.
 */
#include "core/convert.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/runtime_error.h"

namespace orbelune {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the number that starts at text[0] (sign, digits, point, exponent),
// or 0 when no digit is there.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return 0;
  // An exponent counts only with a digit in it: in "5e+" i stays at 1, so the number is "5".
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i;
}

double ParseNumber(std::string_view text) {
  // strtod needs a terminated string and knows no d exponent. It also reads words such as "inf",
  // so callers pass text that NumberLength has measured.
  std::string copy(text);
  for (char& c : copy)
    if (c == 'd' || c == 'D') c = 'e';
  return std::strtod(copy.c_str(), nullptr);
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

void RaiseOverflow() { throw RuntimeError(kOverflow); }

double NumericPrefixUnbounded(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  const std::size_t n = NumberLength(text);
  return n == 0 ? 0.0 : ParseNumber(text.substr(0, n));
}

double NumericPrefix(std::string_view text) {
  const double v = NumericPrefixUnbounded(text);
  return std::isfinite(v) ? v : 0.0;
}

bool IsNumeric(std::string_view text) {
  text = Trim(text);
  // Empty text needs its own test, as length 0 would equal size 0. "12abc" fails with 2 against 5.
  if (text.empty() || NumberLength(text) != text.size()) return false;
  return std::isfinite(ParseNumber(text));
}

double ToNumber(std::string_view text) {
  if (!IsNumeric(text)) throw RuntimeError(kTypeMismatch);
  return ParseNumber(Trim(text));
}

bool ToBoolean(std::string_view text) {
  const std::string_view t = Trim(text);
  auto equalsNoCase = [&](std::string_view word) {
    if (t.size() != word.size()) return false;
    // Only the text is lowered, so word must be given in lower case.
    for (std::size_t i = 0; i < t.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
    return true;
  };
  if (equalsNoCase("true")) return true;
  if (equalsNoCase("false")) return false;
  return ToNumber(t) != 0.0;
}

std::int32_t IntDiv(double a, double b) {
  const std::int64_t x = ToInt32(a);
  const std::int64_t y = ToInt32(b);
  if (y == 0) throw RuntimeError(kDivisionByZero);
  // In 64 bits -2147483648 / -1 is 2147483648, which the test below catches; in 32 bits it would
  // be undefined. No other quotient leaves the range, so the lower end needs no test.
  const std::int64_t q = x / y;  // C++ truncates toward zero
  if (q > std::numeric_limits<std::int32_t>::max()) throw RuntimeError(kOverflow);
  return static_cast<std::int32_t>(q);
}

std::string DecimalText(std::int64_t value) { return std::to_string(value); }

}  // namespace orbelune
