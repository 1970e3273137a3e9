// A display mode of an X11 screen-saver daemon. The daemon owns the window, the
// input, the pointer and the locking; this host only draws a full-screen-style
// run into the window, rebuilds its surfaces when the window changes size, and
// ends when the window goes away or the daemon sends SIGTERM.
#include "hosts/daemon_host.h"

#include <cstdio>

#include "core/error_trap.h"
#include "engine/engine.h"
#include "engine/run_flags.h"
#include "platform/msghook.h"
#include "platform/pointer.h"
#include "platform/qt/surface_widget.h"
#include "platform/text_canvas.h"
#include "platform/toolkit.h"
#include "platform/window_watch.h"
#include "startup/report_error.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 100;
constexpr double kIdleWait = 0.5;  // seconds between looks while the window is too small

class DaemonHost {
 public:
  explicit DaemonHost(HWND window)
      : window_(window),
        canvas_(kCanvasPixels, kCanvasPixels),
        hook_([this](std::int32_t message) {
          if (message == WM_CLOSE) End();
        }),
        watch_(window, [this](WindowWatch::Change change) {
          if (change == WindowWatch::Change::Destroyed)
            End();
          else
            Restart();
        }) {
    // A window of the daemon's that passes every input on to the daemon.
    surface_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                            Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput);
    surface_.setAttribute(Qt::WA_ShowWithoutActivating);
    hook_.SetHwnd(static_cast<HWND>(surface_.winId()));
    hook_.SetMessage(WM_CLOSE, true);
  }

  int Run() {
    RECT client;
    if (!GetClientRect(window_, client)) {
      std::fprintf(stderr, "orbelune: there is no window 0x%x to draw in\n", window_);
      return 1;
    }
    surface_.setGeometry(0, 0, client.right, client.bottom);
    // Gone already: the daemon has moved on.
    if (!SetParent(static_cast<HWND>(surface_.winId()), window_)) return 0;
    surface_.show();
    while (!ended_) {
      restart_ = false;
      if (!GetClientRect(window_, client)) break;
      if (Engine::CanPlaceOn(client.right, client.bottom))
        RunOnce(client.right, client.bottom);
      else
        WaitForEvents(kIdleWait);
    }
    return 0;
  }

 private:
  // One run of the engine on the window's present size, until it is stopped.
  void RunOnce(std::int32_t width, std::int32_t height) {
    Engine& engine = TheEngine();
    RunFlags& flags = TheRunFlags();
    const ErrorTrap quietly = ErrorTrap::Silent();
    surface_.setGeometry(0, 0, width, height);
    const HDC dc = CreateWindowDC(surface_.Target(), width, height);
    flags.MouseExit = false;
    flags.StopRequested = false;
    quietly([&] { engine.PrepareRun(RunMode::FullScreen); });
    quietly([&] { engine.SetSurfaceSize(width, height); });
    quietly([&] { engine.Make_DCs(HostSurface{dc, width, height, &canvas_, RunMode::FullScreen}); });
    quietly([&] { engine.PlaceAllObjects(); });
    // A change that came while the surfaces were built stops this run at once.
    if (ended_ || restart_) flags.StopRequested = true;
    quietly([&] { engine.RunFrameLoop(RunMode::FullScreen); });
    quietly([&] { engine.ReleaseSurfaces(); });
    DeleteDC(dc);
  }

  void End() {
    ended_ = true;
    TheRunFlags().StopRequested = true;
  }

  void Restart() {
    restart_ = true;
    TheRunFlags().StopRequested = true;
  }

  HWND window_;
  SurfaceWidget surface_;
  TextCanvas canvas_;
  Msghook hook_;
  WindowWatch watch_;
  bool ended_ = false;
  bool restart_ = false;
};

}  // namespace

int RunDaemonHost(HWND window) {
  if (window == 0) {
    std::fputs(
        "orbelune: --root draws into the window named by XSCREENSAVER_WINDOW, which is not set; "
        "add \"orbelune --root\" to the programs of xscreensaver, or run \"orbelune /s\" for a "
        "full-screen show\n",
        stderr);
    return 1;
  }
  // No one may answer a message box under a screen saver: errors go to the
  // daemon's log instead.
  SetErrorReporter(&PrintError);
  // Start-up showed an hourglass; the pointer belongs to the daemon.
  SetScreenPointer(PointerShape::Default);
  DaemonHost host(window);
  return host.Run();
}

}  // namespace orbelune
