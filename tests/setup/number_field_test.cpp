/*
 * Pins down how typed text becomes a picture count or a star ratio and how the scroll bars treat
 * those numbers. AcceptedNumber, FitsScrollBar and SteppedNumber all take a NumberFieldRule, so
 * the same functions run against both ranges, 5 to 99 and 1 to 10. AcceptedNumber and
 * FitsScrollBar turn an outside number away, while SteppedNumber pulls it to the nearest limit.
 */
#include "setup/number_field.h"

#include <gtest/gtest.h>

namespace orbelune {
namespace {

struct Case {
  const char* text;
  // Empty where the text has to be rejected.
  std::optional<std::int16_t> number;
};

void ExpectTable(const NumberFieldRule& rule, std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(AcceptedNumber(rule, c.text), c.number) << c.text;
}

TEST(NumberFieldTest, NumberOfPicturesTakesWholeNumbersFrom5To99HalvesToEven) {
  // A text must be a number from end to end, so 12abc fails as abc does; 1e400, too large for a
  // double, is refused rather than cut down to 99.
  ExpectTable(kNumPicsRule, {{"12", 12},
                             {"12.5", 12},
                             {"13.5", 14},
                             {" 15 ", 15},
                             {"5", 5},
                             {"99", 99},
                             {"98.5", 98},
                             {"4.5", std::nullopt},
                             {"99.5", std::nullopt},
                             {"99.6", std::nullopt},
                             {"100", std::nullopt},
                             {"0", std::nullopt},
                             {"-12", std::nullopt},
                             {"abc", std::nullopt},
                             {"12abc", std::nullopt},
                             {"", std::nullopt},
                             {"1e400", std::nullopt}});
}

TEST(NumberFieldTest, StarRatioTakesWholeNumbersFrom1To10HalvesToEven) {
  // The range applies to the rounded number: 10.5 lies above 10 but rounds to the even 10 and
  // passes, while 10.6 becomes 11 and fails.
  ExpectTable(kStarRatioRule, {{"10.4", 10},
                               {"10.5", 10},
                               {"1.5", 2},
                               {"2.5", 2},
                               {"1", 1},
                               {"0.4", std::nullopt},
                               {"0.5", std::nullopt},
                               {"10.6", std::nullopt},
                               {"11", std::nullopt},
                               {"ten", std::nullopt}});
}

TEST(NumberFieldTest, MessagesHaveTwoBlanksAfterTheFirstFullStop) {
  EXPECT_EQ(kNumPicsRule.rejection,
            "Invalid Value.  Please set the number of images between 5 and 99.");
  EXPECT_EQ(kStarRatioRule.rejection,
            "Invalid Value.  Please set the star ratio between 1 and 10.");
}

TEST(NumberFieldTest, OnlyNumbersInsideTheRangeReachTheScrollBar) {
  EXPECT_TRUE(FitsScrollBar(kNumPicsRule, 5));
  EXPECT_TRUE(FitsScrollBar(kNumPicsRule, 99));
  EXPECT_FALSE(FitsScrollBar(kNumPicsRule, 4));
  EXPECT_FALSE(FitsScrollBar(kNumPicsRule, 150));
  EXPECT_FALSE(FitsScrollBar(kStarRatioRule, 0));
  EXPECT_FALSE(FitsScrollBar(kStarRatioRule, 11));
}

TEST(NumberFieldTest, TheScrollBarStepsByOneInsideTheRange) {
  // The last two rows step by 0 from numbers outside the range, which shows that limiting does not
  // depend on a movement: 150 becomes 99 and -4 becomes 1.
  const struct { const NumberFieldRule* rule; int number, step, expected; } cases[] = {
      {&kNumPicsRule, 15, kBarSmallChange, 16}, {&kNumPicsRule, 15, -kBarLargeChange, 14},
      {&kNumPicsRule, 99, kBarLargeChange, 99}, {&kNumPicsRule, 5, -kBarSmallChange, 5},
      {&kStarRatioRule, 10, 1, 10},             {&kStarRatioRule, 1, -1, 1},
      {&kNumPicsRule, 150, 0, 99},              {&kStarRatioRule, -4, 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SteppedNumber(*c.rule, c.number, c.step), c.expected) << c.number << " " << c.step;
  EXPECT_EQ(kBarSmallChange, 1);
  EXPECT_EQ(kBarLargeChange, 1);
}

}  // namespace
}  // namespace orbelune
