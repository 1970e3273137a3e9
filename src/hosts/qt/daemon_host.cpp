// A display mode of an X11 screen-saver daemon. The daemon owns the window, the
// input, the pointer and the locking; this host only draws a full-screen-style
// run into the window, rebuilds its surfaces when the window changes size, and
// ends when the window goes away or the daemon sends SIGTERM. --window runs the
// same flights in an ordinary window of its own, on X11 or natively on Wayland.
#include "hosts/daemon_host.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "hosts/qt/logged_surface.h"
#include "hosts/qt/surface_runs.h"
#include "platform/msghook.h"
#include "platform/pointer.h"
#include "platform/qt/surface_widget.h"
#include "platform/linux/stop_signal.h"
#include "platform/view_watch.h"
#include "platform/linux/window_watch.h"
#include "core/error_trap.h"
#include "process/program.h"
#include "process/report_error.h"

namespace orbelune {
namespace {

class DaemonHost {
 public:
  DaemonHost(HWND window, bool fps)
      : window_(window),
        runs_(surface_, TheProgram().settings, fps),
        hook_([this](std::int32_t message) {
          if (message == WM_CLOSE) runs_.End();
        }),
        watch_(window, [this](WindowWatch::Change change) {
          if (change == WindowWatch::Change::Destroyed)
            runs_.End();
          else
            runs_.Restart();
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
    runs_.Run(
        [this]() -> std::optional<QSize> {
          RECT now;
          if (!GetClientRect(window_, now)) return std::nullopt;
          surface_.setGeometry(0, 0, now.right, now.bottom);
          return QSize(now.right, now.bottom);
        },
        // Nothing is drawn while the daemon's window cannot be seen.
        [this] { return view_->Viewable(); });
    return 0;
  }

 private:
  HWND window_;
  LoggedSurface surface_;
  SurfaceRuns runs_;
  Msghook hook_;
  WindowWatch watch_;
  std::unique_ptr<ViewWatch> view_;  // once the surface is in the window
};

// The window of --window: an ordinary window of the desktop, three quarters
// of the screen, with the surface over all of it. A new size starts a new
// flight; closing it (or Esc or Q) ends the run, as a stop signal does.
class TryOutWindow : public QWidget {
 public:
  explicit TryOutWindow(bool fps)
      : surface_(new SurfaceWidget(this)), runs_(*surface_, TheProgram().settings, fps), hook_([this](std::int32_t message) {
          if (message == WM_CLOSE) runs_.End();
        }) {
    setWindowTitle("Orbelune (window)");
    setStyleSheet("background: black");
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(screen ? screen->size() * 3 / 4 : QSize(960, 540));
    hook_.SetMessage(WM_CLOSE, true);
  }

  int Run() {
    show();
    runs_.Run([this]() -> std::optional<QSize> {
      if (closed_) return std::nullopt;
      surface_->setGeometry(rect());
      const qreal ratio = devicePixelRatioF();
      return QSize(static_cast<int>(std::lround(width() * ratio)),
                   static_cast<int>(std::lround(height() * ratio)));
    });
    return 0;
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    closed_ = true;
    runs_.End();
    QWidget::closeEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (surface_->size() != size()) runs_.Restart();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Q)
      close();
    else
      QWidget::keyPressEvent(event);
  }

 private:
  SurfaceWidget* surface_;  // a child: deleted with the window
  SurfaceRuns runs_;
  Msghook hook_;
  bool closed_ = false;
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
  int status = 0;
  {
    TryOutWindow window(fps);
    status = window.Run();
  }
  if (const int signal = LastStopSignal()) EndBySignal(signal);
  return status;
}

}  // namespace orbelune
