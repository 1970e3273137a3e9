#include "hosts/frm_prev.h"

#include <QPalette>
#include <cmath>

#include "core/error_trap.h"
#include "core/runtime_error.h"
#include "engine/engine.h"
#include "engine/run_flags.h"
#include "hosts/frm_prev_form.h"
#include "platform/message_box.h"
#include "platform/pointer.h"
#include "platform/qt/surface_widget.h"
#include "startup/program.h"
#include "startup/report_error.h"

namespace orbelune {
namespace {

// picName(0) is 1500 x 1500 twips; Make_DCs sizes it to the text anyway.
constexpr int kCanvasPixels = 100;

}  // namespace

FrmPrev::FrmPrev()
    : Picture1(std::make_unique<SurfaceWidget>()),
      picName0(kCanvasPixels, kCanvasPixels),
      Msghook1([this](std::int32_t message) { Msghook1Message(message); }) {
  setWindowTitle("Orbelune Preview");
  // No border, no buttons, not in the taskbar; never shown.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  // The native window must exist for the caption to be found, and to take
  // Picture1 back when the preview window closes.
  winId();

  // Picture1 becomes a child of another program's window, so it is a native
  // window of its own rather than a child of this hidden one. It takes no
  // focus and no window manager looks after it.
  Picture1->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::X11BypassWindowManagerHint);
  Picture1->setAttribute(Qt::WA_ShowWithoutActivating);
  Picture1->winId();
}

FrmPrev::~FrmPrev() {
  Close();
  DeleteDC(picture1DC_);
  if (reporterBeforeStop_) SetErrorReporter(*reporterBeforeStop_);
}

HWND FrmPrev::hWnd() const { return static_cast<HWND>(winId()); }

HWND FrmPrev::Picture1Hwnd() const { return static_cast<HWND>(Picture1->winId()); }

HDC FrmPrev::Picture1DC() {
  if (!picture1DC_) {
    const Engine& engine = TheEngine();
    picture1DC_ = CreateWindowDC(Picture1->Target(), engine.PreviewWidth, engine.PreviewHeight);
  }
  return picture1DC_;
}

void FrmPrev::Load() {
  const ErrorTrap trap{"Preview - Load", {kInvalidCall, kOverflow}};
  const HWND parent = TheProgram().PreviewParent;
  Engine& engine = TheEngine();

  trap([&] {
    Msghook1.SetHwnd(Picture1Hwnd());
    Msghook1.SetMessage(WM_CLOSE, true);
  });
  trap([&] {
    GetClientRect(parent, parentClient_);
    engine.PreviewWidth = parentClient_.right - parentClient_.left;
    engine.PreviewHeight = parentClient_.bottom - parentClient_.top;
  });
  // No window, or one too small for any object to find a place: no run.
  if (!Engine::CanPlaceOn(engine.PreviewWidth, engine.PreviewHeight)) {
    Close();
    return;
  }
  // The end of the preview window must be noticed even while a message box
  // waits for an answer, when the frame loop is not asking.
  parentWatch_ = std::make_unique<WindowWatch>(parent, [this](WindowWatch::Change change) {
    if (change == WindowWatch::Change::Destroyed) Stop();
  });
  trap([&] { PlacePicture(engine.PreviewWidth, engine.PreviewHeight); });
  // A window that cannot take the picture (an input-only one, or one gone
  // since its size was read) ends the preview: the picture is drawn inside
  // the preview window or nowhere.
  bool embedded = false;
  trap([&] { embedded = SetParent(Picture1Hwnd(), parent) != 0; });
  if (!embedded) {
    Close();
    return;
  }
  trap([&] {
    Picture1->show();
    // Exactly the client area, in the display's pixels at any scale factor.
    MoveWindow(Picture1Hwnd(), 0, 0, engine.PreviewWidth, engine.PreviewHeight, true);
  });
  trap([&] { engine.PrepareRun(RunMode::Preview); });
  trap([&] { engine.SetSurfaceSize(engine.PreviewWidth, engine.PreviewHeight); });
  // Cleared before the only yield ahead of the loop, so that a close request
  // that comes while the text is rendered still stands.
  trap([&] { TheRunFlags().StopRequested = false; });
  trap([&] {
    engine.Make_DCs(HostSurface{Picture1DC(), engine.PreviewWidth, engine.PreviewHeight,
                                &picName0, RunMode::Preview});
  });
  trap([&] { engine.PlaceAllObjects(); });
  trap([&] {
    setCursor(Qt::ArrowCursor);
    SetScreenPointer(PointerShape::Default);
  });
  trap([&] {
    engine.RunFrameLoop(RunMode::Preview, [parent] { return IsWindow(parent) != 0; });
  });
  Close();
}

// The toolkit places widgets in its own units, which the scale factor makes
// larger than the display's pixels: the picture gets at least the client
// area here and exactly it once it is in the preview window.
void FrmPrev::PlacePicture(int width, int height) {
  const qreal ratio = Picture1->devicePixelRatioF();
  Picture1->setGeometry(0, 0, static_cast<int>(std::ceil(width / ratio)),
                        static_cast<int>(std::ceil(height / ratio)));
}

void FrmPrev::Msghook1Message(std::int32_t message) {
  if (message != WM_CLOSE) return;
  // Out of the preview window before that window is destroyed; Picture1 lives
  // on, hidden, in this one.
  SetParent(Picture1Hwnd(), hWnd());
  TheRunFlags().MouseExit = true;
  Stop();
}

// Told to stop (a close request, a stop signal, or the preview window gone),
// the preview waits for no one any more: the user who could answer a message
// box may be gone with the display settings. A box that is up closes, and
// later errors go to standard error, as under a screen-saver daemon.
void FrmPrev::Stop() {
  TheRunFlags().StopRequested = true;
  if (!reporterBeforeStop_) {
    reporterBeforeStop_ = CurrentErrorReporter();
    SetErrorReporter(&PrintError);
  }
  CloseMessageBoxes();
}

// The close handler: the surfaces go, nothing else changes.
void FrmPrev::Close() {
  if (closed_) return;
  closed_ = true;
  ErrorTrap::Silent()([] { TheEngine().ReleaseSurfaces(); });
}

void ShowFrmPrevModal() {
  {
    FrmPrev frmPrev;
    frmPrev.Load();
  }
  // The host closed itself while it was being opened.
  throw RuntimeError(kObjectUnloaded);
}

}  // namespace orbelune
