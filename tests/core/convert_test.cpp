/*
 * Checks the number conversions against tables of inputs and results. Rounding to the even
 * neighbour comes first because the integer conversions and IntDiv depend on it. Text is read in
 * two ways: the prefix readers take what they can and give 0 for the rest, while the strict ones
 * raise an error that RaisedCode turns into a comparable code.
 */
#include "core/convert.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/runtime_error.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

using test::RaisedCode;

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
  const struct { double in; double out; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {84.5, 84}, {85.5, 86}, {74.5, 74}, {10.5, 10},
      {0.667, 1}, {-0.4, 0}, {2.4999, 2}, {-3.5, -4}, {-0.6, -1}, {-7.25, -7},
      // The last halves below 2^52, and numbers already whole beyond it.
      {4503599627370495.5, 4503599627370496.0}, {-4503599627370494.5, -4503599627370494.0},
      {9007199254740993.0, 9007199254740993.0}, {-1e300, -1e300}};
  // Compared exactly, not within a tolerance. As -0.0 equals 0, the sign of a zero result is not
  // checked.
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(RoundingTest, SixteenAndThirtyTwoBitRangesRaiseOverflow) {
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_EQ(ToInt16(-32768.5), -32768);  // halves to even stay inside
  // The range is checked after rounding: 32767.5 goes to the even 32768, one too many, while
  // 32767.4 above still fits.
  EXPECT_EQ(RaisedCode([] { ToInt16(32767.5); }), kOverflow);
  EXPECT_EQ(RaisedCode([] { ToInt16(40000); }), kOverflow);
  EXPECT_EQ(RaisedCode([] { ToInt16(-32769); }), kOverflow);
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  EXPECT_EQ(RaisedCode([] { ToInt32(2147483648.0); }), kOverflow);
  EXPECT_EQ(RaisedCode([] { ToInt32(std::nan("")); }), kOverflow);
}

TEST(NumericPrefixTest, ReadsTheLeadingNumber) {
  // An exponent counts only with digits after it, so "2e" is 2; D serves as well as E, so "3D2" is
  // 300.
  const struct { const char* text; double value; } cases[] = {
      {"70", 70},      {"85.5", 85.5}, {"12abc", 12}, {"", 0},       {"abc", 0},
      {"  -1", -1},    {"\t7", 7},     {"+5x", 5},    {"1e3", 1000}, {"2e", 2},
      {".5", 0.5},     {"-", 0},       {"1.2.3", 1.2}, {"3D2", 300}, {" 1234", 1234}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumericPrefix(c.text), c.value) << c.text;
}

TEST(NumericPrefixTest, BeyondADoubleIsZeroOrAnInfinityOfItsSign) {
  // The plain reader gives 0 for a number too large, where the unbounded one keeps an infinity
  // with its sign.
  EXPECT_EQ(NumericPrefix("1e400"), 0.0);
  EXPECT_EQ(NumericPrefixUnbounded("1e400"), HUGE_VAL);
  EXPECT_EQ(NumericPrefixUnbounded(" -1D400x"), -HUGE_VAL);
  EXPECT_EQ(NumericPrefixUnbounded("1e-400"), 0.0);
  EXPECT_DOUBLE_EQ(NumericPrefixUnbounded("12abc"), 12);
  EXPECT_EQ(NumericPrefixUnbounded("abc"), 0.0);
}

TEST(StrictNumberTest, WholeTextMustBeANumber) {
  EXPECT_DOUBLE_EQ(ToNumber("12.5"), 12.5);
  EXPECT_DOUBLE_EQ(ToNumber(" 42 "), 42);
  EXPECT_DOUBLE_EQ(ToNumber("-1e2"), -100);
  // Several of these have a readable prefix, such as "12abc", and C's strtod would take "inf",
  // "nan" and "0x10"; here all are refused.
  for (const char* bad : {"", " ", "abc", "12abc", ".", "1 2", "inf", "nan", "0x10"}) {
    EXPECT_FALSE(IsNumeric(bad)) << bad;
    EXPECT_EQ(RaisedCode([&] { ToNumber(bad); }), kTypeMismatch) << bad;
  }
}

TEST(BooleanTextTest, WordsAndNumbers) {
  EXPECT_TRUE(ToBoolean("True"));
  EXPECT_TRUE(ToBoolean("true"));
  EXPECT_FALSE(ToBoolean("False"));
  EXPECT_FALSE(ToBoolean("0"));
  EXPECT_TRUE(ToBoolean("-1"));
  EXPECT_TRUE(ToBoolean("1"));
  // Not rounded first: 0.5 would go to 0 and be false.
  EXPECT_TRUE(ToBoolean("0.5"));
  EXPECT_EQ(RaisedCode([] { ToBoolean("yes"); }), kTypeMismatch);
  EXPECT_EQ(RaisedCode([] { ToBoolean(""); }), kTypeMismatch);
}

TEST(IntDivTest, RoundsOperandsThenTruncates) {
  EXPECT_EQ(IntDiv(800, 2), 400);
  EXPECT_EQ(IntDiv(53, 2), 26);
  EXPECT_EQ(IntDiv(110 - 1, 2), 54);
  EXPECT_EQ(IntDiv(110 - 70, 2), 20);
  // -3.5 is cut towards zero to -3, not down to -4.
  EXPECT_EQ(IntDiv(-7, 2), -3);
  EXPECT_EQ(IntDiv(7.5, 2), 4);   // 7.5 rounds to 8 first
  EXPECT_EQ(IntDiv(7, 2.5), 3);   // 2.5 rounds to 2
  // The divisor 0.4 rounds to 0 before the division.
  EXPECT_EQ(RaisedCode([] { IntDiv(1, 0.4); }), kDivisionByZero);
  // The operand itself must fit 32 bits, though the quotient 1.5e9 would.
  EXPECT_EQ(RaisedCode([] { IntDiv(3e9, 2); }), kOverflow);
}

}  // namespace
}  // namespace orbelune
