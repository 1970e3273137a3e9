/*
 * Checks the bookkeeping that decides when a number box has to be checked, with no window
 * involved. Each test plays one sequence on its own NumberBoxChecks: FocusMoved takes the box
 * being left and whether Cancel now has the focus, ButtonActs takes the focused box, and both
 * return the box to check now, if there is one. Reject and RejectionDone bracket a rejection,
 * during which MayAct is false.
 */
#include "setup/number_box_checks.h"

#include <gtest/gtest.h>

namespace orbelune {
namespace {

using Box = std::optional<NumberBox>;
constexpr Box kNone;
constexpr Box kPics = NumberBox::Pics;
constexpr Box kSpeed = NumberBox::Speed;
constexpr Box kRatio = NumberBox::Ratio;

TEST(NumberBoxChecks, ABoxIsCheckedWhenTheFocusLeavesItForAnotherControl) {
  NumberBoxChecks checks;
  EXPECT_EQ(checks.FocusMoved(kPics, false), kPics);
  EXPECT_EQ(checks.FocusMoved(kNone, false), kNone) << "checked once";
  EXPECT_EQ(checks.FocusMoved(kSpeed, false), kSpeed);
}

TEST(NumberBoxChecks, ABoxLeftForCancelIsOwedUntilTheFocusLandsElsewhereOrAButtonActs) {
  NumberBoxChecks checks;
  EXPECT_EQ(checks.FocusMoved(kRatio, true), kNone);
  EXPECT_EQ(checks.FocusMoved(kNone, true), kNone) << "still on Cancel";
  // No box is left here, so the Ratio that comes back is the one owed since the move to Cancel.
  EXPECT_EQ(checks.FocusMoved(kNone, false), kRatio);

  EXPECT_EQ(checks.FocusMoved(kPics, true), kNone);
  EXPECT_EQ(checks.ButtonActs(kNone), kPics);
  EXPECT_TRUE(checks.MayAct());
}

TEST(NumberBoxChecks, AButtonChecksTheFocusedBoxWhenNoneIsOwed) {
  NumberBoxChecks checks;
  EXPECT_EQ(checks.ButtonActs(kSpeed), kSpeed);
  EXPECT_EQ(checks.ButtonActs(kNone), kNone);
  // An owed box comes first; the focused one is then checked when it is left.
  EXPECT_EQ(checks.FocusMoved(kPics, true), kNone);
  EXPECT_EQ(checks.ButtonActs(kRatio), kPics);
}

TEST(NumberBoxChecks, OneRejectionAtATimeAndButtonsWaitForIt) {
  NumberBoxChecks checks;
  EXPECT_TRUE(checks.Reject(NumberBox::Pics, "pics"));
  EXPECT_FALSE(checks.Reject(NumberBox::Ratio, "ratio"));
  EXPECT_FALSE(checks.MayAct());
  EXPECT_EQ(checks.Rejected(), kPics);
  EXPECT_EQ(checks.Rejection(), "pics");
  checks.RejectionDone();
  EXPECT_TRUE(checks.MayAct());
  EXPECT_EQ(checks.Rejected(), kNone);
}

// Two boxes holding rejected numbers: the focus given back to the first, away
// from the second, checks neither.
TEST(NumberBoxChecks, GivingTheFocusBackChecksNothing) {
  NumberBoxChecks checks;
  ASSERT_EQ(checks.FocusMoved(kPics, false), kPics);
  ASSERT_TRUE(checks.Reject(NumberBox::Pics, "pics"));
  ASSERT_EQ(checks.FocusMoved(kRatio, false), kRatio);  // the user went on meanwhile
  EXPECT_FALSE(checks.Reject(NumberBox::Ratio, "ratio"));
  checks.RejectionDone();
  checks.Refocusing(true);
  // Ratio is left while Refocusing is on, so it is neither returned nor kept as owed; the last
  // FocusMoved below confirms the latter.
  EXPECT_EQ(checks.FocusMoved(kRatio, false), kNone);
  checks.Refocusing(false);
  EXPECT_TRUE(checks.MayAct());
  EXPECT_EQ(checks.FocusMoved(kNone, false), kNone);
}

TEST(NumberBoxChecks, AClosedDialogChecksNothingMore) {
  NumberBoxChecks checks;
  checks.FocusMoved(kPics, true);
  checks.Reject(NumberBox::Speed, "speed");
  // Forget has two things to drop: Pics, owed since the move to Cancel, and the pending rejection
  // of Speed.
  checks.Forget();
  EXPECT_TRUE(checks.MayAct());
  EXPECT_EQ(checks.FocusMoved(kNone, false), kNone);
}

}  // namespace
}  // namespace orbelune
