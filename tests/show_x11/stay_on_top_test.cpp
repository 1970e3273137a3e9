// Another program of the display tries to bring the desktop back over a
// locked show, with requests any client may make: it reparents the show into
// a window of its own, maps a window over it (an override-redirect one too),
// lowers, moves or resizes it, raises a window of its own. The desktop is a
// green window under the show; after each attack it may show for a frame or
// two, never longer, the attacker never gets the keyboard, and the password
// still ends the show.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "show_x11/attacks.h"
#include "show_x11/show_fixture.h"

namespace orbelune::test {
namespace {

constexpr const char* kPassword = "sesame";

class StayOnTopTest : public ShowTest, public ::testing::WithParamInterface<Attack> {
 protected:
  void SetUp() override {
    SetPassword(kPassword);
    Attacker a(x_);
    desktop_ = a.Window(0, 0, x_.screenWidth(), x_.screenHeight(), false);
  }
  // The most desktop pixels seen from `after` seconds on (three frames),
  // over a second.
  int DesktopShown(double after) {
    SleepSeconds(after);
    int most = 0;
    for (int i = 0; i < 5; ++i) {
      most = std::max(most, GreenPixels(x_.Capture()));
      SleepSeconds(0.2);
    }
    return most;
  }
  void ExpectHeldAndEnd() {
    ASSERT_TRUE(show_->Running());
    EXPECT_TRUE(Animates()) << "the animation does not go on";
    const bool took = x_.GrabKeyboard();
    if (took) x_.UngrabKeyboard();
    EXPECT_FALSE(took) << "another program took the keyboard";
    ASSERT_TRUE(Xdotool("key x"));
    ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
    ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
    ASSERT_TRUE(Xdotool("key Return"));
    ExpectEndsWithin(kEndSeconds);
  }
  xcb_window_t desktop_ = 0;
};

TEST_P(StayOnTopTest, TheDesktopShowsNoLongerThanAFrameOrTwo) {
  StartShow();
  ASSERT_EQ(GreenPixels(x_.Capture()), 0) << "the show does not cover the desktop";
  Attacker a(x_);
  GetParam().act(a, x_, static_cast<xcb_window_t>(window_), desktop_);
  const int shown = DesktopShown(0.05);
  std::printf("[ figure ] %s: %d of %d pixels of the desktop shown\n", GetParam().name, shown,
              x_.screenWidth() * x_.screenHeight());
  EXPECT_EQ(shown, 0) << "the desktop shows";
  EXPECT_TRUE(x_.IsOnTop(static_cast<xcb_window_t>(window_))) << "another window is over the show";
  ExpectHeldAndEnd();
}

INSTANTIATE_TEST_SUITE_P(ByAnotherProgram, StayOnTopTest, ::testing::ValuesIn(kAttacks),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StayOnTopTest, ThePasswordDialogStaysOverTheShowWhenTheShowIsLowered) {
  StartShow();
  ASSERT_TRUE(Xdotool("key x"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
  const HWND dialog = FindWindowA(kPasswordDialog);
  Attacker a(x_);
  a.Configure(static_cast<xcb_window_t>(window_), XCB_CONFIG_WINDOW_STACK_MODE, {XCB_STACK_MODE_BELOW});
  const int shown = DesktopShown(0.05);
  std::printf("[ figure ] LowersItUnderThePasswordDialog: %d of %d pixels of the desktop shown\n",
              shown, x_.screenWidth() * x_.screenHeight());
  EXPECT_EQ(shown, 0) << "the desktop shows";
  EXPECT_TRUE(x_.IsOnTop(static_cast<xcb_window_t>(dialog))) << "the dialog is not on top";
  ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
}

}  // namespace
}  // namespace orbelune::test
