#pragma once
// A locked show over a green full-screen "desktop" window of another
// program, as the attacks of attacks.h find it: every green pixel on the
// screen is desktop that the show lets through.
#include <algorithm>
#include <string>

#include "show_x11/attacks.h"
#include "show_x11/show_fixture.h"
#include "support/screen_checks.h"

namespace orbelune::test {

inline constexpr const char* kPassword = "sesame";

class CoveredShowTest : public ShowTest {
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

}  // namespace orbelune::test
