#include "hosts/frm_prev.h"

#include <QPalette>
#include <cmath>

#include "core/runtime_error.h"
#include "engine/engine.h"
#include "hosts/qt/frm_prev_form.h"
#include "hosts/qt/logged_surface.h"
#include "platform/qt/surface_widget.h"

namespace orbelune {
namespace {

// picName(0) is 1500 x 1500 twips; Make_DCs sizes it to the text anyway.
constexpr int kCanvasPixels = 100;

}  // namespace

FrmPrev::FrmPrev()
    : Picture1(std::make_unique<LoggedSurface>()),
      picName0(kCanvasPixels, kCanvasPixels),
      Msghook1([this](std::int32_t message) { PreviewForm_HookMessage(*this, message, stop_); }) {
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

// The context is made of the client size, not of the widget's: the toolkit's
// units are larger under a scale factor.
HDC FrmPrev::PictureDC() {
  if (!picture1DC_) {
    const Engine& engine = TheEngine();
    picture1DC_ = CreateWindowDC(Picture1->Target(), engine.PreviewWidth, engine.PreviewHeight);
  }
  return picture1DC_;
}

// The toolkit places widgets in its own units, which the scale factor makes
// larger than the display's pixels: the picture gets at least the client
// area here and exactly it once it is in the preview window.
void FrmPrev::PlacePicture(int width, int height) {
  const qreal ratio = Picture1->devicePixelRatioF();
  Picture1->setGeometry(0, 0, static_cast<int>(std::ceil(width / ratio)),
                        static_cast<int>(std::ceil(height / ratio)));
}

void FrmPrev::ShowPicture() { Picture1->show(); }
void FrmPrev::SetArrowPointer() { setCursor(Qt::ArrowCursor); }

void FrmPrev::WatchParent(HWND parent, std::function<void()> gone) {
  parentWatch_ = std::make_unique<WindowWatch>(
      parent, [gone = std::move(gone)](WindowWatch::Change change) {
        if (change == WindowWatch::Change::Destroyed) gone();
      });
}

void FrmPrev::Load() { PreviewForm_Load(*this, Msghook1, stop_); }

void FrmPrev::Close() {
  if (closed_) return;
  closed_ = true;
  PreviewForm_Unload();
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
