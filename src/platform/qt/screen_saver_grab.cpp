#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "platform/screen_saver_window.h"
#include "platform/x11/qt_connection.h"
#include "platform/toolkit.h"
#include "platform/user.h"

namespace orbelune {
namespace {

constexpr double kRetrySeconds = 0.02;
constexpr int kCheckMilliseconds = 250;

struct GrabState {
  HWND window = 0;
  bool wanted = false;   // SPI_SETSCREENSAVERRUNNING 1 is in force
  bool waiting = false;  // WaitForScreenSaverGrab is on the stack
  QPointer<QTimer> keeper;  // owned by the application
};

GrabState& TheGrab() {
  static GrabState state;
  return state;
}

// The grab must be Qt's own connection's: the server reports grabbed input
// to the client that grabbed.
xcb_connection_t* QtConnection() { return ToolkitConnection(); }

// Both grabs report our own windows' input to them as usual (owner events),
// so the password dialog still gets its keys and clicks; everything else on
// the screen comes to the show window instead of another program. Taking a
// grab this client already holds just renews it.
bool TryGrab(xcb_connection_t* c, xcb_window_t window) {
  std::unique_ptr<xcb_grab_keyboard_reply_t, decltype(&std::free)> keyboard(
      xcb_grab_keyboard_reply(c,
                              xcb_grab_keyboard(c, 1, window, XCB_CURRENT_TIME,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                              nullptr),
      &std::free);
  constexpr std::uint16_t kPointerEvents =
      XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
      XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
  std::unique_ptr<xcb_grab_pointer_reply_t, decltype(&std::free)> pointer(
      xcb_grab_pointer_reply(c,
                             xcb_grab_pointer(c, 1, window, kPointerEvents, XCB_GRAB_MODE_ASYNC,
                                              XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                                              XCB_CURRENT_TIME),
                             nullptr),
      &std::free);
  return keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS && pointer &&
         pointer->status == XCB_GRAB_STATUS_SUCCESS;
}

bool GrabNow() {
  const GrabState& g = TheGrab();
  xcb_connection_t* c = QtConnection();
  return g.wanted && g.window != 0 && c && TryGrab(c, g.window);
}

void Release() {
  GrabState& g = TheGrab();
  if (g.keeper) g.keeper->stop();
  if (xcb_connection_t* c = QtConnection()) {
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    // A round trip: once this returns the server has let go, and another
    // program asking right after us gets the keyboard.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  }
}

void StartKeeper() {
  GrabState& g = TheGrab();
  if (!g.keeper) {
    g.keeper = new QTimer(qGuiApp);
    g.keeper->setInterval(kCheckMilliseconds);
    QObject::connect(g.keeper, &QTimer::timeout, [] { WaitForScreenSaverGrab(); });
  }
  g.keeper->start();
}

}  // namespace

void SetScreenSaverWindow(HWND window) {
  GrabState& g = TheGrab();
  if (g.window != window && g.wanted) Release();
  g.window = window;
}

bool ScreenSaverRunning() { return TheGrab().wanted; }

bool WaitForScreenSaverGrab() {
  GrabState& g = TheGrab();
  if (!g.wanted || g.waiting) return g.wanted;
  g.waiting = true;
  bool held = GrabNow();
  // Input keeps flowing meanwhile, so a close (which withdraws the request)
  // still ends the wait.
  while (!held && g.wanted && g.window != 0 && QtConnection()) {
    WaitForEvents(kRetrySeconds);
    held = GrabNow();
  }
  g.waiting = false;
  if (held) StartKeeper();
  return held;
}

int SystemParametersInfoA(unsigned action, unsigned param, void* value, unsigned winIni) {
  (void)value;
  (void)winIni;
  if (action != SPI_SETSCREENSAVERRUNNING) return 0;
  GrabState& g = TheGrab();
  if (param != 0) {
    g.wanted = true;
    // The window may not be on the screen yet; the show waits for the grab
    // before its first frame (WaitForScreenSaverGrab).
    GrabNow();
    return QtConnection() ? 1 : 0;
  }
  const bool was = g.wanted;
  g.wanted = false;
  if (was) Release();
  return 1;
}

}  // namespace orbelune
