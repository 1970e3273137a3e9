// Whether a close of the show goes ahead, and what a refused password undoes.
#include "hosts/close_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/runtime_error.h"
#include "engine/run_flags.h"
#include "hosts/exit_state.h"
#include "hosts/show_state.h"
#include "platform/user.h"

namespace orbelune {
namespace {

// ShowCursor returns the count after its change, so one step up and one down reads the count and
// leaves it as it was.
int CursorCount() {
  ShowCursor(true);
  return ShowCursor(false);
}

// Puts the cursor count back to `count`.
void SetCursorCount(int count) {
  while (CursorCount() < count) ShowCursor(true);
  while (CursorCount() > count) ShowCursor(false);
}

// The state under test is global, so it is set before each test and put back to defaults after it,
// the cursor count included.
class CloseCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheShowState() = ShowState{};
    TheRunFlags() = RunFlags{true, true};  // a close has been asked for
    // Distinct nonzero values let a test tell a cleared field from a kept one.
    TheExitState() = ExitState{5, 10, 20, 30};
    SetCursorCount(-6);  // as the running show leaves it
  }
  void TearDown() override {
    TheShowState() = ShowState{};
    TheRunFlags() = RunFlags{};
    TheExitState() = ExitState{};
    SetCursorCount(0);
  }
};

TEST_F(CloseCheckTest, ClosesWithoutADialogUnlessStartedWithPasswordsOnAPlatformOtherThan2) {
  const struct {
    bool started;
    std::int16_t password;
    // Each case breaks at least one condition for asking: not started, password 0, or platform 2.
    std::int32_t platform;
  } cases[] = {{false, 1, 1}, {true, 0, 1}, {true, 1, 2}, {true, -1, 2}, {false, 0, 0}};
  for (const auto& c : cases) {
    TheShowState().ShowStarted = c.started;
    TheShowState().PasswordEnabled = c.password;
    TheShowState().PlatformId = c.platform;
    bool asked = false;
    EXPECT_TRUE(QueryCloseAllows([&] {
      asked = true;
      // A 0 from the dialog would refuse the close, so a true result also shows that it was not
      // consulted.
      return 0;
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(CursorCount(), -6) << "the cursor is left alone";
  }
}

TEST_F(CloseCheckTest, TheDialogDecidesWithTheCursorShownAndTheResultTakenAs16Bits) {
  const struct {
    std::int32_t platform;
    int result;
    // Any result whose low 16 bits are not zero allows the close: -1 and 7 do, but 65536 is
    // 0x10000 and is cut to 0, a refusal.
    bool allowed;
  } cases[] = {{1, 1, true}, {1, -1, true}, {0, 7, true}, {1, 0, false}, {1, 65536, false}};
  for (const auto& c : cases) {
    // The case before may have cleared the flags and moved the cursor count, so each one starts
    // afresh.
    SetUp();
    TheShowState().ShowStarted = true;
    TheShowState().PasswordEnabled = 1;
    TheShowState().PlatformId = c.platform;
    int countDuringDialog = 0;
    EXPECT_EQ(QueryCloseAllows([&] {
                countDuringDialog = CursorCount();
                return c.result;
              }),
              c.allowed)
        << c.result;
    EXPECT_GT(countDuringDialog, 5);
    EXPECT_FALSE(TheShowState().PasswordDialogOpen);
    if (c.allowed) {
      EXPECT_GT(CursorCount(), 5) << "the cursor stays visible";
      // The request made in SetUp is kept, so the show goes on to stop.
      EXPECT_TRUE(TheRunFlags().StopRequested);
    } else {
      EXPECT_LT(CursorCount(), -5) << "hidden again";
      // A refusal withdraws the request, or the show would still end.
      EXPECT_FALSE(TheRunFlags().StopRequested);
      EXPECT_FALSE(TheRunFlags().MouseExit);
      EXPECT_EQ(TheExitState().MoveCount, 0);
      // The rest of the mouse memory stays.
      EXPECT_EQ(TheExitState().LastMouseX, 10);
      EXPECT_EQ(TheExitState().FirstMoveTime, 30);
    }
  }
}

TEST_F(CloseCheckTest, ADialogThatCannotBeShownCountsAsARefusal) {
  TheShowState().ShowStarted = true;
  TheShowState().PasswordEnabled = 1;
  // The error must not leave QueryCloseAllows; the request is withdrawn and the cursor hidden as
  // after a wrong password.
  EXPECT_FALSE(QueryCloseAllows([]() -> int { throw RuntimeError(kFileNotFound); }));
  EXPECT_FALSE(TheRunFlags().StopRequested);
  EXPECT_LT(CursorCount(), -5);
}

TEST_F(CloseCheckTest, ARequestWhileTheDialogIsOpenIsAbsorbedByThatDialog) {
  TheShowState().ShowStarted = true;
  TheShowState().PasswordEnabled = 1;
  int dialogs = 0;
  bool nestedAllowed = true;
  const bool allowed = QueryCloseAllows([&] {
    ++dialogs;
    // The character of the key whose key-down opened this dialog, say.
    nestedAllowed = QueryCloseAllows([&] {
      ++dialogs;
      return 1;
    });
    EXPECT_TRUE(TheRunFlags().StopRequested) << "the nested request changes nothing";
    EXPECT_GT(CursorCount(), 5);
    return 1;
  });
  EXPECT_TRUE(allowed);
  EXPECT_FALSE(nestedAllowed);
  EXPECT_EQ(dialogs, 1);
}

TEST_F(CloseCheckTest, TheCursorIsDrivenPastFiveFromAnyCount) {
  for (const int start : {-20, -6, 0, 6, 20}) {
    SetCursorCount(start);
    ShowCursorFully();
    // At least one step is taken even when the count is already past the limit: -20 ends at 6, but
    // 6 ends at 7 and 20 at 21. Hiding mirrors this, so -6 ends at -7.
    EXPECT_EQ(CursorCount(), std::max(start + 1, 6)) << start;
    SetCursorCount(start);
    HideCursorFully();
    EXPECT_EQ(CursorCount(), std::min(start - 1, -6)) << start;
  }
}

}  // namespace
}  // namespace orbelune
