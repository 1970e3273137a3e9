// Keyboard and pointer held for the show window while a protected show runs.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "platform/screen_saver_window.h"
#include "platform/toolkit.h"
#include "platform/user.h"
#include "support/x_client.h"

namespace orbelune {
namespace {

void Running(unsigned on) {
  std::uint32_t previous = 0;
  EXPECT_NE(SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, on, &previous, 0), 0);
}

class ScreenSaverGrabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.setGeometry(0, 0, 300, 200);
    window_.show();
    SetScreenSaverWindow(static_cast<HWND>(window_.winId()));
  }
  void TearDown() override {
    Running(0);
    SetScreenSaverWindow(0);
  }
  QWidget window_;
  test::XClient other_;  // another program
};

TEST_F(ScreenSaverGrabTest, HoldsKeyboardAndPointerUntilReleased) {
  Running(1);  // possibly before the window is on the screen
  ASSERT_TRUE(WaitForScreenSaverGrab());
  EXPECT_FALSE(other_.GrabKeyboard());
  Running(0);
  EXPECT_TRUE(other_.GrabKeyboard());
  other_.UngrabKeyboard();
}

TEST_F(ScreenSaverGrabTest, ARefusedGrabIsTriedAgainUntilItHolds) {
  ASSERT_TRUE(other_.GrabKeyboard());
  Running(1);
  QTimer::singleShot(400, [this] { other_.UngrabKeyboard(); });
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(WaitForScreenSaverGrab());
  EXPECT_GE(clock.elapsed(), 350) << "held before the other program let go";
  EXPECT_FALSE(other_.GrabKeyboard());
}

TEST_F(ScreenSaverGrabTest, AWithdrawnRequestEndsTheWait) {
  ASSERT_TRUE(other_.GrabKeyboard());
  Running(1);
  QTimer::singleShot(200, [] { Running(0); });
  EXPECT_FALSE(WaitForScreenSaverGrab());
  other_.UngrabKeyboard();
}

TEST_F(ScreenSaverGrabTest, AGrabLostWhileTheShowRunsIsTakenBack) {
  Running(1);
  ASSERT_TRUE(WaitForScreenSaverGrab());
  // Something in our own process lets go, as a closing popup menu would.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_NE(x11, nullptr);
  xcb_ungrab_keyboard(x11->connection(), XCB_CURRENT_TIME);
  xcb_flush(x11->connection());
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 600) WaitForEvents(0.05);
  EXPECT_FALSE(other_.GrabKeyboard());
}

// Any client may unmap any window. A grab that ended with the window's map
// left another program a moment to take the keyboard in, before the show
// noticed: it never noticed in time.
TEST_F(ScreenSaverGrabTest, AnUnmapByAnotherProgramLeavesItNoMomentToGrabIn) {
  Running(1);
  ASSERT_TRUE(WaitForScreenSaverGrab());
  xcb_unmap_window(other_.get(), static_cast<xcb_window_t>(window_.winId()));
  const bool took = other_.GrabKeyboard();  // right after the unmap, on the same connection
  if (took) other_.UngrabKeyboard();
  EXPECT_FALSE(took) << "another program took the keyboard";
}

TEST_F(ScreenSaverGrabTest, NoGrabIsAskedForUnlessTheShowSaysSo) {
  EXPECT_FALSE(WaitForScreenSaverGrab());
  EXPECT_TRUE(other_.GrabKeyboard());
  other_.UngrabKeyboard();
}

}  // namespace
}  // namespace orbelune
