#include "hosts/qt/frm_show_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <cstdint>

#include "core/convert.h"
#include "core/error_trap.h"
#include "engine/engine.h"
#include "hosts/exit_rules.h"
#include "hosts/show_state.h"
#include "hosts/qt/logged_surface.h"
#include "hosts/qt/show_window_look.h"
#include "platform/qt/surface_widget.h"
#include "platform/running_show.h"
#include "platform/screen_saver_window.h"
#include "platform/taskbar.h"
#include "platform/text_canvas.h"
#include "platform/toolkit.h"
#include "platform/user.h"

namespace orbelune {
namespace {

constexpr int kCanvasTwips = 1500;

int CanvasPixels(const QWidget& w) {
  const int dpi = w.logicalDpiX() > 0 ? w.logicalDpiX() : 96;
  return kCanvasTwips * dpi / 1440;
}

// A length of a window's client area in device pixels.
int ClientPixels(const QWidget& window, int logical) {
  return static_cast<int>(logical * window.devicePixelRatioF() + 0.5);
}

}  // namespace

FrmShow::FrmShow() {
  setObjectName("frmShow");
  setWindowTitle("Orbelune");
  MakeShowWindow(*this);

  picName0_ = std::make_unique<TextCanvas>(CanvasPixels(*this), CanvasPixels(*this));
  // The design values; the run sets its own font, so a design value that
  // cannot be applied is passed over.
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { picName0_->SetBackColor(0x000000); });
  quietly([&] { picName0_->SetForeColor(0xFFFFFF); });
  quietly([&] { picName0_->SetFontName("MS Sans Serif"); });
  quietly([&] { picName0_->SetFontBold(true); });
  quietly([&] { picName0_->SetFontSize(24); });

  surface_ = new LoggedSurface(this);
  surface_->setFocusPolicy(Qt::NoFocus);
  surface_->setMouseTracking(true);
  surface_->installEventFilter(this);
  surface_->Cover(*this);
  monitors_ = std::make_unique<ShowMonitors>(*this);
  // The native window, with its caption, exists from now on, already as
  // large as the screen that the load handler will make it cover.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  SetScreenSaverWindow(static_cast<HWND>(winId()));
  MarkRunningShow(static_cast<HWND>(winId()));
  KeepOffTaskbar(static_cast<HWND>(winId()));
  watch_ = std::make_unique<OwnWindowWatch>(static_cast<HWND>(winId()),
                                            [this](OwnWindowWatch::Act act) { TakenAway(act); });
}

FrmShow::~FrmShow() {
  guard_.reset();
  SetScreenSaverWindow(0);
  MarkRunningShow(0);
  monitors_.reset();
  ReleaseWindowDC();
}

// The window's own context goes only once the frame loop has returned: a
// close can run inside a present into it.
void FrmShow::ReleaseWindowDC() {
  if (windowDC_) DeleteDC(windowDC_);
  windowDC_ = 0;
}

void FrmShow::ShowModal() {
  if (!ShowForm_Load(*this)) return;
  // The other monitors' windows first: this one, shown last, takes the
  // keyboard.
  monitors_->ShowOthers();
  ShowOverMonitor(*this);
  activateWindow();
  guard_ = std::make_unique<StackGuard>([this] {
    std::vector<KeptWindow> kept{KeptWindow{this, place_}};
    monitors_->AddKept(kept);
    return kept;
  });
  activationDue_ = true;
  while (!closed_) {
    if (activationDue_) {
      activationDue_ = false;
      ShowForm_Activate(*this);
    } else {
      WaitForEvents(0.5);
    }
  }
  ReleaseWindowDC();
}

// Without any monitor known, the primary screen's size at 0, 0.
void FrmShow::Cover(const ShowMonitors::Lead& lead) {
  if (lead.screen) {
    setScreen(lead.screen);
    place_ = lead.geometry;
  } else {
    const int width = ToInt16(GetSystemMetrics(SM_CXSCREEN));
    const int height = ToInt16(GetSystemMetrics(SM_CYSCREEN));
    const qreal ratio = devicePixelRatioF();
    place_ = QRect(0, 0, static_cast<int>(width / ratio), static_cast<int>(height / ratio));
  }
  setGeometry(place_);
  Form_Resize();
}

// The primary monitor changed during the run (or another one now leads):
// a fresh flight on the new surface. Runs between passes, never in a yield
// of the frame loop, so the window's context can be made anew.
void FrmShow::CoverAnew(const ShowMonitors::Lead& lead) {
  leadFlies_ = false;
  leadFlies_ = ShowForm_FlyAnew(*this, [&] {
    ReleaseWindowDC();
    Cover(lead);
    if (isVisible()) ShowOverMonitor(*this);
  });
}

// Before every pass: the monitors followed, then what flies, this window's
// flight first (its frames then pace the pass).
std::vector<Engine*> FrmShow::FlyingEngines() {
  const bool leadFlies = leadFlies_ && !closed_;
  std::vector<Engine*> flying =
      monitors_->Follow([this](const auto& lead) { CoverAnew(lead); }, leadFlies);
  if (leadFlies) flying.insert(flying.begin(), &TheEngine());
  return flying;
}

void FrmShow::MakeSurfaces() {
  Engine& engine = TheEngine();
  surface_->setGeometry(rect());
  if (!windowDC_) windowDC_ = CreateWindowDC(surface_->Target(), engine.SurfaceWidth, engine.SurfaceHeight);
  engine.Make_DCs(HostSurface{windowDC_, engine.SurfaceWidth, engine.SurfaceHeight,
                              picName0_.get(), RunMode::FullScreen});
}


void FrmShow::Form_Resize() {
  ErrorTrap::Silent()([&] {
    TheEngine().SetSurfaceSize(ToInt32(ClientPixels(*this, width())), ToInt32(ClientPixels(*this, height())));
  });
  if (surface_) surface_->setGeometry(rect());
}

HWND FrmShow::Handle() const { return static_cast<HWND>(winId()); }
void FrmShow::SetWaitPointer() { setCursor(Qt::WaitCursor); }
void FrmShow::SetArrowPointer() { setCursor(Qt::ArrowCursor); }
void FrmShow::Repaint() { repaint(); }
// This window covers the primary monitor; every other one gets its own.
void FrmShow::CoverScreen() { Cover(monitors_->Lay()); }
void FrmShow::BuildOthers() { monitors_->BuildOthers(); }
void FrmShow::ReleaseOthers() { monitors_->ReleaseOthers(); }

void FrmShow::PlaceOthers(bool leadFlies) {
  monitors_->PlaceOthers();
  leadFlies_ = leadFlies;
}

// Black at once: no frame follows, so nothing is to be paced (a paced present
// would handle events inside the close handler).
void FrmShow::ClearWindow() {
  surface_->SetPacing(false);
  if (windowDC_)
    BitBlt(windowDC_, 0, 0, ClientPixels(*this, width()), ClientPixels(*this, height()), 0, 0, 0, BLACKNESS);
}

// Any key, any button: the user is back. The character that a key also
// brings belongs to the same request and is not asked again.
void FrmShow::Form_KeyDown() { AskToClose(); }

void FrmShow::Form_MouseDown() { AskToClose(); }

// Moves count on whichever window of the show they come, in its own client
// area (its own edge band).
void FrmShow::Form_MouseMove(float x, float y, const QWidget& window) {
  bool ask = false;
  ErrorTrap::Silent()([&] {
    ask = MouseMoveAsksClose(x, y, ClientPixels(window, window.width()),
                             ClientPixels(window, window.height()));
  });
  if (ask) AskToClose();
}

void FrmShow::AskToClose() {
  if (!closed_) close();
}

// Another program took the window away. Unmapped, it is back at once (the
// grab follows it); destroyed, nothing is left to show on, and the run ends
// without the password, as it would had that program ended this process.
void FrmShow::TakenAway(OwnWindowWatch::Act act) {
  if (closed_) return;
  if (act == OwnWindowWatch::Act::Unmapped) return watch_->MapAndRaise();
  windowGone_ = true;
  // An open password dialog goes with its owner; its refusal comes back to
  // the close that opened it, which then ends the run.
  if (!TheShowState().PasswordDialogOpen) AskToClose();
}

void FrmShow::closeEvent(QCloseEvent* e) {
  if (closed_) return e->accept();
  if (!windowGone_) {
    const bool allowed = ShowForm_QueryUnload(*this);
    if (!allowed && !windowGone_) return e->ignore();
  }
  ShowForm_Unload(*this);
  closed_ = true;
  guard_.reset();
  e->accept();
}

// Key preview: the window takes every key and pointer event before anything
// inside it, and Tab moves no focus. The windows over the other monitors hand
// theirs here too.
bool FrmShow::TakeInput(QEvent* e, QPointF offset, const QWidget& window) {
  switch (e->type()) {
    case QEvent::KeyPress:
      Form_KeyDown();
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      Form_MouseDown();
      return true;
    case QEvent::MouseMove: {
      const QPointF p = (static_cast<QMouseEvent*>(e)->position() + offset) * window.devicePixelRatioF();
      Form_MouseMove(static_cast<float>(p.x()), static_cast<float>(p.y()), window);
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
  if (e->type() != QEvent::ActivationChange || !isActiveWindow() || closed_) return;
  // Activations after the start (the password dialog closing) only repaint;
  // the start itself runs from the modal loop, not inside an event handler.
  if (TheShowState().ShowStarted)
    ShowForm_Activate(*this);
  else
    activationDue_ = true;
}

void FrmShow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Form_Resize();
}

}  // namespace orbelune
