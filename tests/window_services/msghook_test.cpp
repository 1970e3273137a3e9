/*
 * Runs a Msghook on a real widget and has another X client, or a signal raised in this process,
 * ask that widget to close. Requests go in while nothing is yielding, and the hook's callback adds
 * to a list only once WaitForEvents runs. The tests therefore look at the list twice, before the
 * yield and after it.
 */
#include "platform/msghook.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <csignal>
#include <vector>

#include "platform/toolkit.h"
#include "support/foreign_display.h"

namespace orbelune {
namespace {

struct HookedWindow {
  HookedWindow() : hook([this](std::int32_t message) { messages.push_back(message); }) {
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 40, 40);
    // winId() makes the native window, so the widget can be watched without ever being shown.
    hook.SetHwnd(static_cast<HWND>(window.winId()));
  }
  // Yields until something was told or a second has passed.
  void YieldUntilTold() {
    for (int i = 0; i < 100 && messages.empty(); ++i) WaitForEvents(0.01);
  }
  QWidget window;
  std::vector<std::int32_t> messages;
  // Declared last, so the hook is destroyed first, while the list its callback writes to and the
  // window it watches still exist.
  Msghook hook;
};

TEST(MsghookTest, ACloseRequestToTheWatchedWindowIsToldInsideAYield) {
  HookedWindow hooked;
  hooked.hook.SetMessage(WM_CLOSE, true);
  test::ForeignDisplay other;
  other.SendClose(static_cast<xcb_window_t>(hooked.window.winId()));
  EXPECT_TRUE(hooked.messages.empty());  // nothing happens outside a yield
  hooked.YieldUntilTold();
  EXPECT_EQ(hooked.messages, std::vector<std::int32_t>{WM_CLOSE});
}

TEST(MsghookTest, OtherWindowsAndSwitchedOffMessagesAreNotTold) {
  HookedWindow hooked;
  QWidget stranger;
  stranger.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  test::ForeignDisplay other;
  hooked.hook.SetMessage(WM_CLOSE, true);
  other.SendClose(static_cast<xcb_window_t>(stranger.winId()));
  hooked.hook.SetMessage(WM_CLOSE, false);
  other.SendClose(static_cast<xcb_window_t>(hooked.window.winId()));
  for (int i = 0; i < 20; ++i) WaitForEvents(0.01);
  EXPECT_TRUE(hooked.messages.empty());
}

TEST(MsghookTest, StopSignalsBecomeACloseRequestToldInsideAYield) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // A new window and hook for each signal, so the list starts empty.
    HookedWindow hooked;
    hooked.hook.SetMessage(WM_CLOSE, true);
    // raise() returns only after the handler has run, so a callback made from the handler would
    // already show in the list.
    std::raise(signal);
    EXPECT_TRUE(hooked.messages.empty());  // not from the signal handler
    hooked.YieldUntilTold();
    EXPECT_EQ(hooked.messages, std::vector<std::int32_t>{WM_CLOSE}) << "signal " << signal;
  }
}

}  // namespace
}  // namespace orbelune
