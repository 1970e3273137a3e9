#include "hosts/frm_prev.h"

#include <QPalette>

#include "core/error_trap.h"
#include "core/runtime_error.h"
#include "engine/engine.h"
#include "engine/run_flags.h"
#include "hosts/frm_prev_form.h"
#include "platform/pointer.h"
#include "platform/qt/surface_widget.h"
#include "startup/program.h"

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
}

HWND FrmPrev::hWnd() const { return static_cast<HWND>(winId()); }

HWND FrmPrev::Picture1Hwnd() const { return static_cast<HWND>(Picture1->winId()); }

HDC FrmPrev::Picture1DC() {
  if (!picture1DC_) {
    picture1DC_ = CreateWindowDC(Picture1->Target(), Picture1->width(), Picture1->height());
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
  trap([&] { Picture1->setGeometry(0, 0, engine.PreviewWidth, engine.PreviewHeight); });
  trap([&] {
    SetParent(Picture1Hwnd(), parent);
    Picture1->show();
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

void FrmPrev::Msghook1Message(std::int32_t message) {
  if (message != WM_CLOSE) return;
  // Out of the preview window before that window is destroyed; Picture1 lives
  // on, hidden, in this one.
  SetParent(Picture1Hwnd(), hWnd());
  RunFlags& flags = TheRunFlags();
  flags.MouseExit = true;
  flags.StopRequested = true;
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
