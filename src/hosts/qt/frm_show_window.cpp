#include "hosts/qt/frm_show_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "hosts/qt/logged_surface.h"
#include "hosts/qt/monitor_window.h"
#include "hosts/qt/show_window_look.h"
#include "platform/password.h"
#include "platform/qt/surface_widget.h"
#include "platform/running_show.h"
#include "platform/screen_saver_window.h"
#include "platform/taskbar.h"
#include "process/program.h"

namespace orbelune {
namespace {

constexpr int kCanvasTwips = 1500;

// A length of a window's client area in device pixels.
int DevicePixels(const QWidget& window, int logical) {
  return static_cast<int>(logical * window.devicePixelRatioF() + 0.5);
}

}  // namespace

FrmShow::FrmShow() {
  setObjectName("frmShow");
  setWindowTitle("Orbelune");
  MakeShowWindow(*this);
  surface_ = new LoggedSurface(this);
  surface_->setFocusPolicy(Qt::NoFocus);
  surface_->setMouseTracking(true);
  surface_->installEventFilter(this);
  surface_->Cover(*this);
  monitorWatch_ = std::make_unique<MonitorWatch>([this] { monitorsChanged_ = true; });
  // The native window, with its caption, exists from now on, already as
  // large as the screen that the load will make it cover.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  HoldNativeWindow();
}

// What the native window holds for the show: the grab's window, the running
// show's marker, its place off the taskbar, and the watch on it.
void FrmShow::HoldNativeWindow() {
  const auto window = static_cast<HWND>(winId());
  SetScreenSaverWindow(window);
  MarkRunningShow(window);
  KeepOffTaskbar(window);
  watch_ = std::make_unique<OwnWindowWatch>(window, [this](OwnWindowWatch::Act act) { TakenAway(act); });
}

FrmShow::~FrmShow() {
  guard_.reset();
  SetScreenSaverWindow(0);
  MarkRunningShow(0);
  ReleaseWindowDC();
}

bool FrmShow::ShowModal() {
  ShowRun run(*this, TheProgram().settings, TheProgram().mouse, &VerifyScreenSavePwd);
  run_ = &run;
  const bool started = run.Modal();
  guard_.reset();
  run_ = nullptr;
  // The window's own context goes only once the frame loop has returned: a
  // close can run inside a present into it.
  ReleaseWindowDC();
  return started;
}

void FrmShow::ReleaseWindowDC() {
  if (windowDC_) DeleteDC(windowDC_);
  windowDC_ = 0;
}

HWND FrmShow::Handle() const { return static_cast<HWND>(winId()); }
void FrmShow::SetWaitPointer() { setCursor(Qt::WaitCursor); }
void FrmShow::SetArrowPointer() { setCursor(Qt::ArrowCursor); }
void FrmShow::Repaint() { repaint(); }

int FrmShow::CanvasPixels() const {
  const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  return kCanvasTwips * dpi / 1440;
}

std::vector<Monitor> FrmShow::Monitors() {
  monitors_ = CurrentMonitors();
  monitorsChanged_ = false;
  return monitors_.monitors;
}

std::optional<std::vector<Monitor>> FrmShow::ChangedMonitors() {
  if (!monitorsChanged_) return std::nullopt;
  monitorsChanged_ = false;
  const MonitorList list = CurrentMonitors();
  // With no monitor at all the windows stay where they are.
  if (!ShowAreas(list.monitors).empty()) monitors_ = list;
  return list.monitors;
}

// An area of no monitor the toolkit knows is the screen's size at 0, 0.
void FrmShow::Cover(const ShowArea& area) {
  ReleaseWindowDC();
  QScreen* screen = area.monitor < monitors_.monitors.size() ? ScreenOf(monitors_, area) : nullptr;
  if (screen) {
    setScreen(screen);
    place_ = LogicalRect(monitors_, area);
  } else {
    const qreal ratio = devicePixelRatioF();
    place_ = QRect(0, 0, static_cast<int>(area.rect.right / ratio),
                   static_cast<int>(area.rect.bottom / ratio));
  }
  // The guard learns the new place before the window moves there, or it
  // would put the window back in the old one.
  if (guard_) guard_->Restore();
  setGeometry(place_);
  surface_->setGeometry(rect());
  if (isVisible()) ShowOverMonitor(*this);
}

ShowForm::Pixels FrmShow::ClientPixels() const {
  return Pixels{DevicePixels(*this, width()), DevicePixels(*this, height())};
}

HDC FrmShow::WindowDC() {
  surface_->setGeometry(rect());
  const Pixels size = ClientPixels();
  if (!windowDC_) windowDC_ = CreateWindowDC(surface_->Target(), size.width, size.height);
  return windowDC_;
}

std::unique_ptr<OtherMonitorWindow> FrmShow::MakeMonitorWindow(const ShowArea& area, int number) {
  return std::make_unique<MonitorWindow>(*this, ScreenOf(monitors_, area),
                                         LogicalRect(monitors_, area), area, number);
}

void FrmShow::ShowOnTop() {
  ShowOverMonitor(*this);
  activateWindow();
  guard_ = std::make_unique<StackGuard>([this] { return Kept(); });
}

// The show's windows and their places, to be kept on top.
std::vector<KeptWindow> FrmShow::Kept() {
  std::vector<KeptWindow> kept{KeptWindow{this, place_}};
  if (!run_) return kept;
  // Every window over another monitor is one MakeMonitorWindow made.
  run_->Others().ForEachOther([&](OtherMonitorWindow& w) {
    auto& window = static_cast<MonitorWindow&>(w);
    kept.push_back(KeptWindow{&window, window.Belongs()});
  });
  return kept;
}

// Black at once: no frame follows, so nothing is to be paced (a paced present
// would handle events inside the close handler).
void FrmShow::ClearWindow() {
  surface_->SetPacing(false);
  const Pixels size = ClientPixels();
  if (windowDC_) BitBlt(windowDC_, 0, 0, size.width, size.height, 0, 0, 0, BLACKNESS);
}

void FrmShow::RequestClose() {
  if (run_ && !run_->Closed()) close();
}

// Another program took the window away. Unmapped, it is back at once (the
// grab follows it); destroyed, the run hears of it once the toolkit has
// handled the event, since the run may make the window again at once.
void FrmShow::TakenAway(OwnWindowWatch::Act act) {
  if (!run_ || run_->Closed()) return;
  if (act == OwnWindowWatch::Act::Unmapped) return watch_->MapAndRaise();
  // Until it is made again the toolkit paints nothing on a window that is
  // gone: its drawing there would be X errors of the toolkit's connection.
  setUpdatesEnabled(false);
  QTimer::singleShot(0, this, [this] {
    if (run_) run_->WindowGone();
  });
}

// The toolkit's window stays; only its native windows (this one's and the
// surface's inside it) are made anew, so the password dialog, the run's
// context (drawn through the surface, which follows its new native window)
// and every widget stay. The grab is on the root window and never goes; the
// new window takes over the grab's window, the marker and the watch, and the
// guard puts it in place with the dialog above it.
bool FrmShow::MakeWindowAgain() {
  QWindow* handle = windowHandle();
  if (!handle) return false;
  watch_.reset();
  handle->destroy();
  handle->create();
  setGeometry(place_);
  surface_->setGeometry(rect());
  handle->setVisible(true);
  setUpdatesEnabled(true);
  HoldNativeWindow();
  if (!run_ || !run_->PasswordDialogOpen()) activateWindow();
  if (guard_) guard_->Restore();
  return true;
}

void FrmShow::closeEvent(QCloseEvent* e) {
  if (run_ && !run_->Close()) return e->ignore();
  guard_.reset();
  e->accept();
}

// Key preview: the window takes every key and pointer event before anything
// inside it, and Tab moves no focus. The windows over the other monitors hand
// theirs here too. Moves count on whichever window of the show they come, in
// its own client area (its own edge band).
bool FrmShow::TakeInput(QEvent* e, QPointF offset, const QWidget& window) {
  switch (e->type()) {
    case QEvent::KeyPress:
      if (run_) run_->KeyDown();
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (run_) run_->MouseDown();
      return true;
    case QEvent::MouseMove: {
      const QPointF p = (static_cast<QMouseEvent*>(e)->position() + offset) * window.devicePixelRatioF();
      if (run_)
        run_->MouseMove(static_cast<float>(p.x()), static_cast<float>(p.y()),
                        DevicePixels(window, window.width()), DevicePixels(window, window.height()));
      return true;
    }
    default:
      return false;
  }
}

bool FrmShow::event(QEvent* e) { return TakeInput(e, {}, *this) || QWidget::event(e); }

bool FrmShow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == surface_ && TakeInput(e, surface_->pos(), *this)) return true;
  return QWidget::eventFilter(watched, e);
}

bool FrmShow::focusNextPrevChild(bool) { return false; }

void FrmShow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && run_) run_->Activated();
}

void FrmShow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (surface_) surface_->setGeometry(rect());
  if (run_) run_->Resized();
}

}  // namespace orbelune
