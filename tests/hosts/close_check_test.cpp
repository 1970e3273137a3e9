// Whether a close of the show goes ahead, and what a refused password undoes.
#include "hosts/close_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/runtime_error.h"
#include "engine/run_flags.h"
#include "process/exit_state.h"
#include "hosts/show_state.h"
#include "platform/user.h"

namespace orbelune {
namespace {

// ShowCursor has no way to ask for the count, only to change it and return the new one. Raising
// and then lowering it gives the starting count back: from -6 the first call makes -5 and the
// second returns -6.
int CursorCount() {
  ShowCursor(true);
  return ShowCursor(false);
}

// Puts the cursor count back to `count`.
void SetCursorCount(int count) {
  while (CursorCount() < count) ShowCursor(true);
  while (CursorCount() > count) ShowCursor(false);
}

// The fixture keeps the state that a CloseCheck works on. The cursor count is not part of it: it
// lives behind ShowCursor and outlasts each test, so SetUp and TearDown have to set it themselves.
class CloseCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCursorCount(-6); }  // as the running show leaves it
  void TearDown() override { SetCursorCount(0); }
  // `verify` stands in for the password dialog and its int for the dialog's result. What the check
  // changes lands in the fixture's members, where the tests read it afterwards.
  bool Allows(const std::function<int()>& verify) {
    return QueryCloseAllows(CloseCheck{show, flags, exit}, verify);
  }
  ShowState show;
  RunFlags flags{true, true};  // a close has been asked for
  // The values are MoveCount, LastMouseX, LastMouseY and FirstMoveTime, all different and not
  // zero, so that a reset of one of them shows.
  ExitState exit{5, 10, 20, 30};
};

// The rows with platform 1 or 2 each fail a condition for the dialog: not started, passwords off,
// or platform 2. The callback would answer 0, a refusal, so a true result also shows that its
// answer played no part.
TEST_F(CloseCheckTest, ClosesWithoutADialogUnlessStartedWithPasswordsOnAPlatformOtherThan2) {
  const struct {
    bool started;
    std::int16_t password;
    std::int32_t platform;
  } cases[] = {{false, 1, 1}, {true, 0, 1}, {true, 1, 2}, {true, -1, 2}, {false, 0, 0}};
  for (const auto& c : cases) {
    show.ShowStarted = c.started;
    show.PasswordEnabled = c.password;
    show.PlatformId = c.platform;
    bool asked = false;
    EXPECT_TRUE(Allows([&] {
      asked = true;
      return 0;
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(CursorCount(), -6) << "the cursor is left alone";
  }
}

// Any result whose low 16 bits are not zero allows the close, so -1 and 7 do. 65536 is 0x10000,
// whose low 16 bits are 0, so it refuses just as 0 does.
TEST_F(CloseCheckTest, TheDialogDecidesWithTheCursorShownAndTheResultTakenAs16Bits) {
  const struct {
    std::int32_t platform;
    int result;
    bool allowed;
  } cases[] = {{1, 1, true}, {1, -1, true}, {0, 7, true}, {1, 0, false}, {1, 65536, false}};
  for (const auto& c : cases) {
    // A refused row clears both flags and the move count. Without a fresh start, the refusal after
    // it would find them cleared already and prove nothing.
    flags = RunFlags{true, true};
    exit = ExitState{5, 10, 20, 30};
    // Called by hand because an allowed row leaves the cursor visible, while each row has to begin
    // with it hidden.
    SetUp();
    show.ShowStarted = true;
    show.PasswordEnabled = 1;
    show.PlatformId = c.platform;
    // Zero fails the check for more than 5 below, so a dialog that never ran is noticed too.
    int countDuringDialog = 0;
    EXPECT_EQ(Allows([&] {
                countDuringDialog = CursorCount();
                return c.result;
              }),
              c.allowed)
        << c.result;
    EXPECT_GT(countDuringDialog, 5);
    EXPECT_FALSE(show.PasswordDialogOpen);
    if (c.allowed) {
      EXPECT_GT(CursorCount(), 5) << "the cursor stays visible";
      EXPECT_TRUE(flags.StopRequested);
    } else {
      EXPECT_LT(CursorCount(), -5) << "hidden again";
      EXPECT_FALSE(flags.StopRequested);
      EXPECT_FALSE(flags.MouseExit);
      // With the count at 0, a refused user has the full five counted moves again before the mouse
      // asks for another close.
      EXPECT_EQ(exit.MoveCount, 0);
      // The rest of the mouse memory stays.
      EXPECT_EQ(exit.LastMouseX, 10);
      EXPECT_EQ(exit.FirstMoveTime, 30);
    }
  }
}

TEST_F(CloseCheckTest, ADialogThatCannotBeShownCountsAsARefusal) {
  show.ShowStarted = true;
  show.PasswordEnabled = 1;
  // The exception has to be caught inside the check and become a plain false; one that escaped
  // would fail the test here.
  EXPECT_FALSE(Allows([]() -> int { throw RuntimeError(kFileNotFound); }));
  EXPECT_FALSE(flags.StopRequested);
  EXPECT_LT(CursorCount(), -5);
}

TEST_F(CloseCheckTest, ARequestWhileTheDialogIsOpenIsAbsorbedByThatDialog) {
  show.ShowStarted = true;
  show.PasswordEnabled = 1;
  int dialogs = 0;
  bool nestedAllowed = true;
  const bool allowed = Allows([&] {
    // The second request comes from inside the first one's callback. Its own callback would answer
    // 1, so the false result and the single dialog show that it was turned away without asking.
    ++dialogs;
    // The character of the key whose key-down opened this dialog, say.
    nestedAllowed = Allows([&] {
      ++dialogs;
      return 1;
    });
    // A real refusal clears StopRequested. Here it has to stay set, as the outer dialog has not
    // decided yet.
    EXPECT_TRUE(flags.StopRequested) << "the nested request changes nothing";
    EXPECT_GT(CursorCount(), 5);
    return 1;
  });
  EXPECT_TRUE(allowed);
  EXPECT_FALSE(nestedAllowed);
  EXPECT_EQ(dialogs, 1);
}

// Both functions move the count at least once, even when it is already far enough: showing from 20
// gives 21, from -20 it gives 6. Hiding mirrors this, with -21 from -20 and -6 from 6.
TEST_F(CloseCheckTest, TheCursorIsDrivenPastFiveFromAnyCount) {
  for (const int start : {-20, -6, 0, 6, 20}) {
    SetCursorCount(start);
    ShowCursorFully();
    EXPECT_EQ(CursorCount(), std::max(start + 1, 6)) << start;
    SetCursorCount(start);
    HideCursorFully();
    EXPECT_EQ(CursorCount(), std::min(start - 1, -6)) << start;
  }
}

}  // namespace
}  // namespace orbelune
