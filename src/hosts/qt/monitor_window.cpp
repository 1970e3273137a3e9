#include "hosts/qt/monitor_window.h"

#include <QCloseEvent>
#include <QScreen>

#include "hosts/qt/logged_surface.h"
#include "hosts/qt/show_input.h"
#include "hosts/qt/show_window_look.h"
#include "platform/qt/surface_widget.h"
#include "platform/taskbar.h"

namespace orbelune {

MonitorWindow::MonitorWindow(ShowInput& show, QScreen* screen, const QRect& geometry,
                             const ShowArea& area, int monitor)
    : show_(show), area_(area) {
  setObjectName("frmShowMonitor");
  setWindowTitle("Orbelune Monitor");
  MakeShowWindow(*this);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Before the native window exists, so that it is made on that screen's X
  // screen.
  if (screen) setScreen(screen);
  place_ = geometry;
  setGeometry(geometry);
  surface_ = new LoggedSurface(this, monitor);
  surface_->setFocusPolicy(Qt::NoFocus);
  surface_->setMouseTracking(true);
  surface_->installEventFilter(this);
  surface_->Cover(*this);
  surface_->setGeometry(rect());
  KeepOffTaskbar(static_cast<HWND>(winId()));
  // Unmapped, the stack guard maps it again; destroyed, the show makes it
  // anew.
  watch_ = std::make_unique<OwnWindowWatch>(static_cast<HWND>(winId()), [this](OwnWindowWatch::Act act) {
    if (act == OwnWindowWatch::Act::Destroyed) gone_ = true;
  });
}

MonitorWindow::~MonitorWindow() { Release(); }

void MonitorWindow::Build(const FlightShare& share) {
  surface_->setGeometry(rect());
  flight_.Build(area_, surface_->Target(), share);
}

void MonitorWindow::ShowOver() {
  ShowOverMonitor(*this);
  raise();
}

void MonitorWindow::Release() {
  surface_->SetPacing(false);
  flight_.Release();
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
