#include "hosts/qt/monitor_window.h"

#include <QCloseEvent>
#include <QScreen>

#include "core/error_trap.h"
#include "hosts/qt/show_input.h"
#include "hosts/qt/show_window_look.h"
#include "platform/qt/surface_widget.h"
#include "platform/taskbar.h"
#include "platform/text_canvas.h"
#include "process/program.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 100;  // Make_DCs sizes it for the message

}  // namespace

MonitorWindow::MonitorWindow(ShowInput& show, QScreen* screen, const QRect& geometry,
                             const ShowArea& area)
    : show_(show),
      area_(area),
      engine_(TheProgram().settings, TheRunFlags()),
      canvas_(std::make_unique<TextCanvas>(kCanvasPixels, kCanvasPixels)) {
  // The primary's run reports the same errors of the same settings.
  engine_.ReportNoErrors();
  setObjectName("frmShowMonitor");
  setWindowTitle("Orbelune Monitor");
  MakeShowWindow(*this);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Before the native window exists, so that it is made on that screen's X
  // screen.
  if (screen) setScreen(screen);
  place_ = geometry;
  setGeometry(geometry);
  surface_ = new SurfaceWidget(this);
  surface_->setFocusPolicy(Qt::NoFocus);
  surface_->setMouseTracking(true);
  surface_->installEventFilter(this);
  surface_->Cover(*this);
  surface_->setGeometry(rect());
  KeepOffTaskbar(static_cast<HWND>(winId()));
}

MonitorWindow::~MonitorWindow() {
  Release();
  if (windowDC_) DeleteDC(windowDC_);
}

void MonitorWindow::Build() {
  const std::int32_t width = area_.rect.right - area_.rect.left;
  const std::int32_t height = area_.rect.bottom - area_.rect.top;
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { engine_.PrepareRun(RunMode::FullScreen); });
  quietly([&] { engine_.SetSurfaceSize(width, height); });
  surface_->setGeometry(rect());
  if (!windowDC_) windowDC_ = CreateWindowDC(surface_->Target(), width, height);
  if (area_.flies)
    quietly([&] {
      engine_.Make_DCs(HostSurface{windowDC_, width, height, canvas_.get(), RunMode::FullScreen});
    });
  built_ = area_.flies;
}

void MonitorWindow::ShowOver() {
  showFullScreen();
  raise();
}

void MonitorWindow::Place() {
  if (!built_) return;
  ErrorTrap::Silent()([&] { engine_.PlaceAllObjects(); });
  placed_ = true;
}

Engine* MonitorWindow::Flying() { return built_ && placed_ ? &engine_ : nullptr; }

void MonitorWindow::Pace(bool on) { surface_->SetPacing(on); }

void MonitorWindow::Release() {
  if (!built_) return;
  built_ = placed_ = false;
  const ErrorTrap quietly = ErrorTrap::Silent();
  surface_->SetPacing(false);
  quietly([&] {
    BitBlt(windowDC_, 0, 0, engine_.SurfaceWidth, engine_.SurfaceHeight, 0, 0, 0, BLACKNESS);
  });
  quietly([&] { engine_.ReleaseSurfaces(); });
}

bool MonitorWindow::event(QEvent* e) { return show_.TakeInput(e, {}, *this) || QWidget::event(e); }

bool MonitorWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == surface_ && show_.TakeInput(e, surface_->pos(), *this)) return true;
  return QWidget::eventFilter(watched, e);
}

// A request from outside to close this window asks to end the show; the
// window itself stays until the show ends.
void MonitorWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  show_.RequestClose();
}

bool MonitorWindow::focusNextPrevChild(bool) { return false; }

}  // namespace orbelune
