// A display mode of an X11 screen-saver daemon. The daemon owns the window, the
// input, the pointer and the locking; this host only draws a full-screen-style
// run into the window, rebuilds its surfaces when the window changes size, and
// ends when the window goes away or the daemon sends SIGTERM.
#include "hosts/daemon_host.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "core/error_trap.h"
#include "engine/engine.h"
#include "engine/run_flags.h"
#include "hosts/qt/logged_surface.h"
#include "platform/msghook.h"
#include "platform/pointer.h"
#include "platform/qt/frame_rate_overlay.h"
#include "platform/qt/surface_widget.h"
#include "platform/stop_signal.h"
#include "platform/text_canvas.h"
#include "platform/toolkit.h"
#include "platform/view_watch.h"
#include "platform/window_watch.h"
#include "process/report_error.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 100;
constexpr double kIdleWait = 0.5;  // seconds between looks while the window is too small

class DaemonHost {
 public:
  DaemonHost(HWND window, bool fps)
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
    if (fps) surface_.SetOverlay(std::ref(frameRate_));
  }

  void End() {
    ended_ = true;
    TheRunFlags().StopRequested = true;
  }

  int Run() {
    RECT client;
    if (!GetClientRect(window_, client)) {
      std::fprintf(stderr, "orbelune: there is no window 0x%x to draw in\n", window_);
      return 1;
    }
    surface_.setGeometry(0, 0, client.right, client.bottom);
    if (!SetParent(static_cast<HWND>(surface_.winId()), window_)) {
      // Gone already: the daemon has moved on.
      if (!IsWindow(window_)) return 0;
      std::fprintf(stderr,
                   "orbelune: cannot draw in window 0x%x: it cannot hold a window that draws "
                   "(an input-only window, or one of another X screen)\n",
                   window_);
      return 1;
    }
    surface_.show();
    view_ = std::make_unique<ViewWatch>(static_cast<HWND>(surface_.winId()));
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
    // Nothing is drawn while the window cannot be seen.
    quietly([&] {
      engine.RunFrameLoop(RunMode::FullScreen, {}, [this] { return view_->Viewable(); });
    });
    quietly([&] { engine.ReleaseSurfaces(); });
    DeleteDC(dc);
  }

  void Restart() {
    restart_ = true;
    TheRunFlags().StopRequested = true;
  }

  HWND window_;
  LoggedSurface surface_;
  TextCanvas canvas_;
  Msghook hook_;
  WindowWatch watch_;
  std::unique_ptr<ViewWatch> view_;  // once the surface is in the window
  FrameRateOverlay frameRate_;
  bool ended_ = false;
  bool restart_ = false;
};

// The window of --window: an ordinary window of the desktop, three quarters
// of the screen, that ends the run when it is closed (or Esc or Q is pressed).
class TryOutWindow : public QWidget {
 public:
  TryOutWindow() {
    setWindowTitle("Orbelune (window)");
    setAttribute(Qt::WA_NativeWindow);
    setStyleSheet("background: black");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() * 3 / 4 : QSize(960, 540);
    resize(size);
  }
  std::function<void()> onClose;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (onClose) onClose();
    QWidget::closeEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Q)
      close();
    else
      QWidget::keyPressEvent(event);
  }
};

}  // namespace

int RunDaemonHost(HWND window, bool fps) {
  // No one may answer a message box under a screen saver: errors go to the
  // daemon's log instead.
  SetErrorReporter(&PrintError);
  // Start-up showed an hourglass; the pointer belongs to the daemon.
  SetScreenPointer(PointerShape::Default);
  int status = 0;
  {
    DaemonHost host(window, fps);
    status = host.Run();
  }
  // The daemon's own modes end by the signal that stopped them.
  if (const int signal = LastStopSignal()) EndBySignal(signal);
  return status;
}

int RunWindowHost(bool fps) {
  SetErrorReporter(&PrintError);
  SetScreenPointer(PointerShape::Default);
  TryOutWindow frame;
  int status = 0;
  {
    DaemonHost host(static_cast<HWND>(frame.winId()), fps);
    frame.onClose = [&host] { host.End(); };
    frame.show();
    status = host.Run();
  }
  if (const int signal = LastStopSignal()) EndBySignal(signal);
  return status;
}

}  // namespace orbelune
