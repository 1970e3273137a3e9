#include "hosts/frm_prev.h"

#include <QPalette>
#include <cmath>

#include "core/runtime_error.h"
#include "hosts/qt/frm_prev_form.h"
#include "hosts/qt/logged_surface.h"
#include "platform/qt/surface_widget.h"
#include "process/program.h"

namespace orbelune {
FrmPrev::FrmPrev() : Picture1(std::make_unique<LoggedSurface>()) {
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

FrmPrev::~FrmPrev() { DeleteDC(picture1DC_); }

HWND FrmPrev::hWnd() const { return static_cast<HWND>(winId()); }

HWND FrmPrev::Picture1Hwnd() const { return static_cast<HWND>(Picture1->winId()); }

// The context is made of the client size, not of the widget's: the toolkit's
// units are larger under a scale factor.
HDC FrmPrev::PictureDC(int width, int height) {
  if (!picture1DC_) picture1DC_ = CreateWindowDC(Picture1->Target(), width, height);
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

void ShowFrmPrevModal() {
  {
    FrmPrev frmPrev;
    PreviewRun run(frmPrev, TheProgram().settings, TheProgram().PreviewParent);
    run.Load();
  }
  // The host closed itself while it was being opened.
  throw RuntimeError(kObjectUnloaded);
}

}  // namespace orbelune
