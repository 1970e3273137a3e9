// A show that needs the password to end, against everything a user or another
// program can do to it: nothing opens but the password dialog, a dialog that
// goes away without an answer is a refusal, and the show window cannot be
// taken off the screen: unmapped it is mapped again, destroyed it is made
// again.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "show_x11/show_fixture.h"
#include "support/foreign_display.h"

namespace orbelune::test {
namespace {

constexpr const char* kHelpWindow = "Orbelune Help";
constexpr const char* kMessageBox = "SCRNSAVE:Orbelune 32";
constexpr const char* kPassword = "sesame";
constexpr double kNeverSeconds = 1.5;  // how long a window that must not come is waited for

class LockedShowTest : public ShowTest {
 protected:
  void SetUp() override { SetPassword(kPassword); }
  // A key on the show opens the password dialog.
  void AskForPassword() {
    ASSERT_TRUE(Xdotool("key x"));
    ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
  }
  void TypePasswordAndEnd() {
    AskForPassword();
    ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
    ASSERT_TRUE(Xdotool("key Return"));
    ExpectEndsWithin(kEndSeconds);
    EXPECT_TRUE(x_.GrabKeyboard()) << "the keyboard is still held";
    x_.UngrabKeyboard();
  }
  // The show runs on, holding the keyboard (taken back within a while).
  void ExpectLocked() {
    ASSERT_TRUE(show_->Running());
    EXPECT_TRUE(Animates()) << "the animation does not go on";
    ExpectKeyboardHeld();
  }
  // Another program destroys the show window, then tries for the keyboard
  // again and again until the show has a window again: it never gets it.
  // The show's new window, once viewable (0 when none comes within a second).
  HWND DestroyTheShowAndTryForTheKeyboard() {
    const auto old = static_cast<xcb_window_t>(window_);
    xcb_destroy_window(x_.get(), old);
    x_.Sync();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    xcb_window_t again = 0;
    bool took = false;
    while (!again && std::chrono::steady_clock::now() < end) {
      if (x_.GrabKeyboard()) {
        took = true;
        x_.UngrabKeyboard();
      }
      const xcb_window_t w = x_.FindByName("Orbelune");
      if (w && w != old && x_.IsViewable(w)) again = w;
    }
    EXPECT_FALSE(took) << "another program took the keyboard while the show window was gone";
    EXPECT_NE(again, 0u) << "the show window is not made again within a second";
    return again;
  }
  // Whether the window is on top within a moment (the stack guard's).
  bool SoonOnTop(HWND w) {
    for (int i = 0; i < 20; ++i) {
      if (x_.IsOnTop(static_cast<xcb_window_t>(w))) return true;
      SleepSeconds(0.05);
    }
    return false;
  }
  void ExpectKeyboardHeld() {
    bool held = false;
    for (int i = 0; i < 30 && !held; ++i) {
      held = !x_.GrabKeyboard();
      if (!held) {
        x_.UngrabKeyboard();
        SleepSeconds(0.1);
      }
    }
    EXPECT_TRUE(held) << "the keyboard is not held";
  }
};

TEST_F(LockedShowTest, NeitherF1NorTheMenuKeyOpenAWindowOverThePasswordDialog) {
  StartShow();
  AskForPassword();
  ASSERT_TRUE(Xdotool("key F1"));
  EXPECT_FALSE(WaitForWindow(kHelpWindow, true, kNeverSeconds)) << "help opened over the show";
  const HWND dialog = FindWindowA(kPasswordDialog);
  EXPECT_TRUE(x_.IsViewable(dialog));
  // The password field's menu, had it one.
  ASSERT_TRUE(Xdotool("key Menu"));
  SleepSeconds(kNeverSeconds);
  EXPECT_TRUE(x_.IsOnTop(dialog)) << "a window opened over the password dialog";
  ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(LockedShowTest, ErrorsGoToStandardErrorInsteadOfAMessageBoxNoOneCouldAnswer) {
  // A colour that is no number: every text size of the load reports an error.
  WriteFile(home_.file("orbelune.ini"), "[orbelune]\nUserColor=green\n");
  StartShow();
  EXPECT_FALSE(WaitForWindow(kMessageBox, true, kNeverSeconds)) << "a message box waits";
  EXPECT_NE(show_->ErrorOutput().find("Show - Make_DCs"), std::string::npos) << show_->ErrorOutput();
  ExpectLocked();
  TypePasswordAndEnd();
}

// Errors that nobody reads: standard error a pipe whose reader has gone (with
// SIGPIPE at its default action), or closed; and, to show that the errors
// come, a file.
class UnreadErrorsTest : public LockedShowTest, public ::testing::WithParamInterface<ErrorStream> {};

TEST_P(UnreadErrorsTest, DoNotEndTheShow) {
  // A hand-edited speed whose arithmetic divides by zero: errors as it runs.
  WriteFile(home_.file("orbelune.ini"), "[orbelune]\nPlayspeed=-32768\n");
  StartShow(GetParam());
  SleepSeconds(4.0);
  // At that speed the flight hardly moves.
  ASSERT_TRUE(show_->Running()) << show_->ErrorOutput();
  ExpectKeyboardHeld();
  if (GetParam() == ErrorStream::File) {
    EXPECT_NE(show_->ErrorOutput().find("Show Image"), std::string::npos) << show_->ErrorOutput();
  }
  TypePasswordAndEnd();
}

INSTANTIATE_TEST_SUITE_P(ErrorOutput, UnreadErrorsTest,
                         ::testing::Values(ErrorStream::UnreadPipe, ErrorStream::Closed, ErrorStream::File),
                         [](const auto& p) {
                           return std::string(p.param == ErrorStream::Closed ? "Closed" : p.param == ErrorStream::File ? "File" : "UnreadPipe");
                         });

// The password dialog closed by another program. (A close request it
// merely sends is not believed: sent_input_test.)
struct DialogEnd {
  const char* how;
  const char* xdotool;  // the command that ends it
};

class ClosedDialogTest : public LockedShowTest, public ::testing::WithParamInterface<DialogEnd> {};

TEST_P(ClosedDialogTest, IsARefusalAndTheNextKeyAsksAgain) {
  StartShow();
  AskForPassword();
  const HWND dialog = FindWindowA(kPasswordDialog);
  ASSERT_TRUE(Xdotool(std::string(GetParam().xdotool) + " " + std::to_string(dialog)));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, false, kEndSeconds)) << "the dialog stays";
  ExpectLocked();
  TypePasswordAndEnd();
  EXPECT_EQ(show_->ErrorOutput().find("XCB error"), std::string::npos) << show_->ErrorOutput();
}

INSTANTIATE_TEST_SUITE_P(ByAnotherProgram, ClosedDialogTest,
                         ::testing::Values(DialogEnd{"Unmapped", "windowunmap"},
                                           DialogEnd{"Destroyed", "windowclose"}),
                         [](const auto& p) { return std::string(p.param.how); });

TEST_F(LockedShowTest, AnUnmappedShowIsShownAndRaisedAgainAndKeepsTheKeyboard) {
  StartShow();
  KeyWitness witness;  // another program's window, over the show
  witness.TakeFocus();
  ASSERT_TRUE(Xdotool("windowunmap " + std::to_string(window_)));
  ASSERT_TRUE(WaitForWindow("Orbelune", true, kEndSeconds)) << "the show stays off the screen";
  EXPECT_TRUE(x_.IsOnTop(window_)) << "another window covers the show";
  ExpectLocked();
  witness.TakeFocus();
  AskForPassword();
  // Again while the password dialog is open: the dialog stays over the show.
  ASSERT_TRUE(Xdotool("windowunmap " + std::to_string(window_)));
  ASSERT_TRUE(WaitForWindow("Orbelune", true, kEndSeconds)) << "the show stays off the screen";
  const HWND dialog = FindWindowA(kPasswordDialog);
  ASSERT_TRUE(x_.IsViewable(dialog));
  EXPECT_TRUE(x_.IsOnTop(dialog)) << "the show covers its password dialog";
  ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
  EXPECT_EQ(witness.KeysReceived(), 0) << "a key reached another program";
}

// Another program unmaps the show and grabs the keyboard right after, to
// catch the password: it never gets the keyboard, and the show still takes
// the password.
TEST_F(LockedShowTest, AnotherProgramThatUnmapsTheShowCannotTakeTheKeyboard) {
  StartShow();
  for (int i = 0; i < 4; ++i) {
    xcb_unmap_window(x_.get(), static_cast<xcb_window_t>(window_));
    const bool took = x_.GrabKeyboard();
    if (took) x_.UngrabKeyboard();
    EXPECT_FALSE(took) << "try " << i << ": another program took the keyboard";
    ASSERT_TRUE(WaitForWindow("Orbelune", true, kEndSeconds)) << "the show stays off the screen";
  }
  ExpectLocked();
  TypePasswordAndEnd();
}

TEST_F(LockedShowTest, ADestroyedShowIsMadeAgainUnderItsOpenPasswordDialogWhichStillAnswers) {
  StartShow();
  AskForPassword();
  const HWND dialog = FindWindowA(kPasswordDialog);
  const HWND again = DestroyTheShowAndTryForTheKeyboard();
  ASSERT_NE(again, 0u);
  window_ = again;
  EXPECT_EQ(FindWindowA(kPasswordDialog), dialog) << "the password dialog went with the old window";
  EXPECT_TRUE(x_.IsViewable(dialog));
  EXPECT_TRUE(SoonOnTop(dialog)) << "the new show window covers its password dialog";
  ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
  EXPECT_TRUE(x_.GrabKeyboard()) << "the keyboard is still held";
  x_.UngrabKeyboard();
  EXPECT_EQ(show_->ErrorOutput().find("XCB error"), std::string::npos) << show_->ErrorOutput();
}

TEST_F(LockedShowTest, ANoticeOfADestructionThatDidNotHappenIsNotBelieved) {
  StartShow();
  ForeignDisplay().SendFalseDestroyNotice(window_);
  SleepSeconds(0.5);
  ExpectLocked();
  TypePasswordAndEnd();
}

// Each time, the window made again is watched, guarded and marked as the
// first was: destroyed again it comes back again, and a second show sees it.
TEST_F(LockedShowTest, ADestroyedShowIsMadeAgainOverTheScreenAndStaysLocked) {
  StartShow();
  KeyWitness witness;  // another program's window, ready for keys
  for (int i = 0; i < 3; ++i) {
    const HWND again = DestroyTheShowAndTryForTheKeyboard();
    ASSERT_NE(again, 0u) << "time " << i;
    window_ = again;
    EXPECT_EQ(x_.Geometry(window_), (std::vector<int>{0, 0, x_.screenWidth(), x_.screenHeight()}))
        << "time " << i;
    EXPECT_TRUE(SoonOnTop(window_)) << "time " << i << ": another window covers the show";
  }
  ExpectLocked();
  {
    TempDir otherHome;
    ShowProcess second(otherHome, {"/s"});
    ASSERT_TRUE(second.WaitForExit(kEndSeconds)) << "the new window does not mark a running show";
    EXPECT_EQ(second.status(), 0);
  }
  witness.TakeFocus();
  TypePasswordAndEnd();
  EXPECT_EQ(witness.KeysReceived(), 0) << "a key reached another program";
  EXPECT_EQ(show_->ErrorOutput().find("XCB error"), std::string::npos) << show_->ErrorOutput();
}

}  // namespace
}  // namespace orbelune::test
