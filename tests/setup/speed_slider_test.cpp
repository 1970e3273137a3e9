/*
 * Checks the slider's arithmetic as plain functions, without a window. A press, a key or a typed
 * speed becomes an x on the track, which PlaceThumbAt turns into a thumb offset and a speed; drags
 * and loading have their own functions and place the thumb by other rules. Positions are in twips
 * from the track's left edge. The usable part runs from 120 to 2220 with 21 for each step, so
 * speed 50 is at 120 + 21 * 50 = 1170.
 */
#include "setup/speed_slider.h"

#include <gtest/gtest.h>

namespace orbelune {
namespace {

// x is clamped to 120 to 2220 before the five twips come off, so the offset stays within 115 to
// 2215. The division drops its remainder: 2219 gives 2099 / 21, still 99. A result of 0 becomes 1.
TEST(SpeedSliderTest, PressRowsClampAndSitFiveTwipsLeft) {
  const struct {
    double x, offset;
    int speed;
  } rows[] = {{0, 115, 1},       {-300, 115, 1},   {120, 115, 1},    {130, 125, 1},
              {141, 136, 1},     {162, 157, 2},    {1170, 1165, 50}, {2219, 2214, 99},
              {2220, 2215, 100}, {5000, 2215, 100}};
  for (const auto& r : rows) {
    const ThumbPlace p = PlaceThumbAt(r.x);
    EXPECT_EQ(p.thumbOffset, r.offset) << r.x;
    EXPECT_EQ(p.speed, r.speed) << r.x;
  }
}

TEST(SpeedSliderTest, SpeedOfAPositionRoundsHalvesToEvenBeforeDividing) {
  EXPECT_EQ(SpeedOfPosition(120), 1);    // 0 is shown as 1
  EXPECT_EQ(SpeedOfPosition(140.5), 1);  // 20.5 -> 20 -> 0 -> 1
  EXPECT_EQ(SpeedOfPosition(182.5), 2);  // 62.5 -> 62 -> 2
  EXPECT_EQ(SpeedOfPosition(183.5), 3);  // 63.5 -> 64 -> 3
  EXPECT_EQ(SpeedOfPosition(2220), 100);
  EXPECT_EQ(SpeedOfPosition(2100), 94);
}

// A press at 1170 would put the thumb at 1165; a drag leaves it at the x itself.
TEST(SpeedSliderTest, DragInsideTheTrackFollowsTheXWithoutOffset) {
  const DragStep step = DragOverTrack(1170, 300);
  EXPECT_FALSE(step.endsDrag);
  EXPECT_EQ(step.thumbOffset, 1170);
  EXPECT_EQ(step.speed, 50);
}

// The stop is at 2100, not at the end of the usable part: 1980 / 21 gives 94, so a drag past the
// end doesn't reach 100.
TEST(SpeedSliderTest, DragPastTheRightEndStopsAtSpeed94) {
  const DragStep step = DragOverTrack(2400, 300);
  EXPECT_TRUE(step.endsDrag);
  EXPECT_EQ(step.thumbOffset, 2100);
  EXPECT_EQ(step.speed, 94);
}

// 120 itself already counts as the left end.
TEST(SpeedSliderTest, DragReachingTheLeftEndGivesSpeed1AsAPressThere) {
  for (double x : {120.0, 60.0, -40.0}) {
    const DragStep step = DragOverTrack(x, 300);
    EXPECT_TRUE(step.endsDrag);
    EXPECT_EQ(step.thumbOffset, 115);
    EXPECT_EQ(step.speed, 1);
  }
}

// The band runs from 195 to 375, both included. The step that leaves it still carries a place and
// a speed, which the caller has to apply although the drag is over.
TEST(SpeedSliderTest, DragLeavingTheBandEndsButTheThumbFollowsThatLastX) {
  for (double y : {194.0, 376.0, 0.0, 500.0}) {
    const DragStep step = DragOverTrack(1170, y);
    EXPECT_TRUE(step.endsDrag) << y;
    EXPECT_EQ(step.thumbOffset, 1170);
    EXPECT_EQ(step.speed, 50);
  }
  for (double y : {195.0, 375.0}) EXPECT_FALSE(DragOverTrack(1170, y).endsDrag) << y;
}

// Follows a key's whole path, from position to placed speed. -1 stands for a key that gives no
// position; placing never yields it.
int SpeedAfterKey(int vk, std::int16_t speed) {
  const auto x = KeyPosition(vk, speed);
  return x ? PlaceThumbAt(*x).speed : -1;
}

TEST(SpeedSliderTest, KeysOnTheThumb) {
  EXPECT_EQ(SpeedAfterKey(kVkDigit0 + 7, 30), 70);
  EXPECT_EQ(SpeedAfterKey(kVkDigit0 + 0, 30), 1);
  EXPECT_EQ(SpeedAfterKey(kVkDigit0 + 9, 30), 90);
  EXPECT_EQ(SpeedAfterKey(kVkNumpad0 + 0, 30), 1);
  EXPECT_EQ(SpeedAfterKey(kVkNumpad0 + 5, 30), 50);
  // Plus at 100 and minus at 1 stay where they are, held by the clamping and by the lowest speed
  // of 1.
  EXPECT_EQ(SpeedAfterKey(kVkAdd, 100), 100);
  EXPECT_EQ(SpeedAfterKey(kVkAdd, 99), 100);
  EXPECT_EQ(SpeedAfterKey(kVkAdd, 40), 41);
  EXPECT_EQ(SpeedAfterKey(kVkSubtract, 1), 1);
  EXPECT_EQ(SpeedAfterKey(kVkSubtract, 40), 39);
  EXPECT_EQ(SpeedAfterKey(65, 40), -1);  // A does nothing
}

TEST(SpeedSliderTest, LeftArrowLowersAndRightArrowRaisesByOneStep) {
  EXPECT_EQ(SpeedAfterKey(kVkLeft, 40), 39);
  EXPECT_EQ(SpeedAfterKey(kVkRight, 40), 41);
  EXPECT_EQ(SpeedAfterKey(kVkLeft, 1), 1);
  EXPECT_EQ(SpeedAfterKey(kVkRight, 100), 100);
}

// Only an exact match with the current speed is Unchanged: 50.4 at speed 50 is placed again,
// though it gives 50 too.
TEST(SpeedSliderTest, TypedSpeeds) {
  using O = TypedSpeed::Outcome;
  const struct {
    const char* text;
    std::int16_t current;
    O outcome;
    int speed;  // after placing the thumb
  } rows[] = {{"0.4", 50, O::Placed, 1},   {"100.6", 50, O::Placed, 100},
              {"50.4", 50, O::Placed, 50}, {"50", 50, O::Unchanged, 0},
              {"72", 50, O::Placed, 72},   {"101", 50, O::Rejected, 0},
              {"0", 50, O::Rejected, 0},   {"abc", 50, O::Rejected, 0},
              {"", 50, O::Rejected, 0},    {"-5", 50, O::Rejected, 0}};
  for (const auto& r : rows) {
    const TypedSpeed typed = ReadTypedSpeed(r.text, r.current);
    EXPECT_EQ(typed.outcome, r.outcome) << r.text;
    // The position is used only for Placed; the 0 in the other rows is never compared.
    if (r.outcome == O::Placed) {
      EXPECT_EQ(PlaceThumbAt(typed.x).speed, r.speed) << r.text;
    }
  }
  // 50.4 puts the thumb where a press for 50 does, even at speed 50.
  EXPECT_EQ(PlaceThumbAt(ReadTypedSpeed("50.4", 50).x).thumbOffset, 21 * 50 + 115);
  EXPECT_EQ(kSpeedRejection, "Invalid Value.  Please set the speed between 1 and 100.");
}

// Loading 70 gives the offset 1520, not the 1585 of a press for 70. For 0 or a negative speed the
// offset is empty, which tells the caller to leave the thumb alone while the box shows 50.
TEST(SpeedSliderTest, InitialState) {
  const InitialSlider at70 = InitialSliderState(70);
  EXPECT_EQ(at70.boxText, "70");
  ASSERT_TRUE(at70.thumbOffset);
  EXPECT_EQ(*at70.thumbOffset, 1520);
  for (std::int16_t stored : {std::int16_t{0}, std::int16_t{-3}}) {
    const InitialSlider s = InitialSliderState(stored);
    EXPECT_EQ(s.boxText, "50");
    EXPECT_FALSE(s.thumbOffset);
  }
}

}  // namespace
}  // namespace orbelune
