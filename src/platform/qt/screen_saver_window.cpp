#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "platform/qt/root_grab.h"
#include "platform/screen_saver_window.h"
#include "platform/x11/qt_connection.h"
#include "platform/x11/real_input_only.h"
#include "platform/toolkit.h"
#include "platform/user.h"

namespace orbelune {
namespace {

constexpr double kRetrySeconds = 0.02;
constexpr int kCheckMilliseconds = 250;

class RootInput;

struct GrabState {
  HWND window = 0;
  xcb_window_t root = XCB_WINDOW_NONE;  // the root window of the show window's screen
  bool wanted = false;   // SPI_SETSCREENSAVERRUNNING 1 is in force
  bool waiting = false;  // WaitForScreenSaverGrab is on the stack
  QPointer<QTimer> keeper;  // owned by the application
  RootInput* rootInput = nullptr;  // while the grab is wanted; ours
  std::unique_ptr<RealInputOnly> realInput;  // while a show window is named
};

GrabState& TheGrab() {
  static GrabState state;
  return state;
}

// The grab must be Qt's own connection's: the server reports grabbed input
// to the client that grabbed.
xcb_connection_t* QtConnection() { return ToolkitConnection(); }

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
  return geometry ? geometry->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

bool GrabNow() {
  GrabState& g = TheGrab();
  xcb_connection_t* c = QtConnection();
  if (!g.wanted || g.window == 0 || !c) return false;
  if (g.root == XCB_WINDOW_NONE) g.root = RootOf(c, static_cast<xcb_window_t>(g.window));
  return g.root != XCB_WINDOW_NONE && GrabRoot(c, g.root);
}

// The window of ours that input belongs to: the modal one (the password
// dialog) when one is up, else the one that has the focus, else the show.
QWindow* InputWindow() {
  if (QWindow* modal = QGuiApplication::modalWindow()) return modal;
  if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->handle() && w->winId() == TheGrab().window) return w;
  return nullptr;
}

// Input that the grabs report on the root window: typed while another
// program's window had the focus, or with the pointer over one. The toolkit
// knows no root window and would drop it; it goes to our input window
// instead, which takes the focus back. Before a key or a button is acted on,
// the grab is made sure of: an event that comes while it cannot be had is
// dropped.
class RootInput final : public QAbstractNativeEventFilter {
 public:
  RootInput() { qGuiApp->installNativeEventFilter(this); }
  ~RootInput() override {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
  }
  RootInput(const RootInput&) = delete;
  RootInput& operator=(const RootInput&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* raw, qintptr*) override {
    if (type != "xcb_generic_event_t" || !TheGrab().wanted) return false;
    auto* event = static_cast<xcb_generic_event_t*>(raw);
    // What another client merely sent is left as it is.
    switch (event->response_type) {
      case XCB_KEY_PRESS:
      case XCB_BUTTON_PRESS:
        if (!GrabNow()) return true;
        return Retarget(reinterpret_cast<xcb_key_press_event_t*>(event));
      case XCB_KEY_RELEASE:
      case XCB_BUTTON_RELEASE:
      case XCB_MOTION_NOTIFY:
        // Same layout for all five.
        return Retarget(reinterpret_cast<xcb_key_press_event_t*>(event));
      default:
        return false;
    }
  }

 private:
  static bool Retarget(xcb_key_press_event_t* e) {
    if (e->event != TheGrab().root) return false;
    QWindow* target = InputWindow();
    if (!target) return true;
    const QPoint origin = target->mapToGlobal(QPoint(0, 0)) * target->devicePixelRatio();
    e->event = static_cast<xcb_window_t>(target->winId());
    e->child = XCB_WINDOW_NONE;
    e->event_x = static_cast<std::int16_t>(e->root_x - origin.x());
    e->event_y = static_cast<std::int16_t>(e->root_y - origin.y());
    e->same_screen = 1;
    if (target != QGuiApplication::focusWindow()) target->requestActivate();
    return false;
  }
};

void Release() {
  GrabState& g = TheGrab();
  if (g.keeper) g.keeper->stop();
  if (xcb_connection_t* c = QtConnection()) UngrabRoot(c);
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

// A window named in place of another on the same screen (the show window
// made again) takes the grab over as it is: the grab is on the root window,
// so no other program can take keyboard or pointer in between.
void SetScreenSaverWindow(HWND window) {
  GrabState& g = TheGrab();
  xcb_connection_t* c = QtConnection();
  const bool sameScreen = window != 0 && g.window != 0 && g.root != XCB_WINDOW_NONE && c &&
                          RootOf(c, static_cast<xcb_window_t>(window)) == g.root;
  if (g.window != window && g.wanted && !sameScreen) Release();
  g.window = window;
  if (!sameScreen) g.root = XCB_WINDOW_NONE;
  // What other programs send is kept from the show and its dialog whether
  // or not the show is locked: it is never input of the user's.
  if (window == 0)
    g.realInput.reset();
  else if (!g.realInput)
    g.realInput = std::make_unique<RealInputOnly>();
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
    if (!g.rootInput && qGuiApp) g.rootInput = new RootInput;
    // The window may not be on the screen yet; the show waits for the grab
    // before its first frame (WaitForScreenSaverGrab).
    GrabNow();
    return QtConnection() ? 1 : 0;
  }
  const bool was = g.wanted;
  g.wanted = false;
  delete g.rootInput;
  g.rootInput = nullptr;
  if (was) Release();
  return 1;
}

}  // namespace orbelune
