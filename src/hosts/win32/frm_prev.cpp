// The preview host on Windows: a hidden window captioned "Orbelune Preview"
// and its picture box, a child window that the preview's handlers move into
// the window given after /p.
#include "hosts/frm_prev.h"

#include <functional>
#include <memory>

#include "core/runtime_error.h"
#include "engine/engine.h"
#include "hosts/preview_handlers.h"
#include "platform/text_canvas.h"
#include "platform/win32/window_class.h"
#include "hosts/win32/logged_window_surface.h"
#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 100;  // Make_DCs sizes picName(0) to the text anyway

class FrmPrevWin : public PreviewForm {
 public:
  FrmPrevWin()
      : picName0_(kCanvasPixels, kCanvasPixels),
        hook_([this](std::int32_t message) { PreviewForm_HookMessage(*this, message, stop_); }) {
    // Never shown; its caption is what a second /p looks for.
    host_ = win32::CreateFormWindow(L"OrbelunePreviewHost", L"Orbelune Preview", WS_POPUP,
                                    WS_EX_TOOLWINDOW, nullptr, this, &FrmPrevWin::Message, 0, 0);
    picture_ = win32::CreateFormWindow(L"OrbelunePreviewPicture", L"", WS_CHILD | WS_CLIPSIBLINGS,
                                       0, host_, this, &FrmPrevWin::Message, 0, 0);
    surface_ = std::make_unique<win32::LoggedWindowSurface>(win32::Ours(picture_));
  }
  ~FrmPrevWin() override {
    Close();
    parentGone_ = nullptr;
    hook_.SetHwnd(0);
    if (pictureDC_) DeleteDC(pictureDC_);
    // The picture goes with the host (it is back inside it, or its foreign
    // parent is gone).
    if (::IsWindow(picture_)) ::DestroyWindow(picture_);
    ::DestroyWindow(host_);
  }

  HWND Handle() const override { return win32::Ours(host_); }
  HWND PictureHandle() const override { return win32::Ours(picture_); }
  void PlacePicture(int width, int height) override {
    ::SetWindowPos(picture_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void ShowPicture() override { ::ShowWindow(picture_, SW_SHOWNA); }
  HDC PictureDC() override {
    if (!pictureDC_) {
      const Engine& engine = TheEngine();
      pictureDC_ = CreateWindowDC(*surface_, engine.PreviewWidth, engine.PreviewHeight);
    }
    return pictureDC_;
  }
  TextCanvas& Canvas() override { return picName0_; }
  void SetArrowPointer() override {}  // the class's pointer is the arrow
  // A child window ends with its parent: the picture's own end says that the
  // preview window is gone, even inside a message box's loop.
  void WatchParent(HWND, std::function<void()> gone) override { parentGone_ = std::move(gone); }
  void Close() override {
    if (closed_) return;
    closed_ = true;
    PreviewForm_Unload();
  }

  void Load() { PreviewForm_Load(*this, hook_, stop_); }

 private:
  static LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto* form = static_cast<FrmPrevWin*>(self);
    if (message == WM_DESTROY && hwnd == form->picture_ && form->parentGone_) {
      form->picture_ = nullptr;
      const auto gone = form->parentGone_;
      gone();
    }
    // The picture takes no focus and ignores input: the preview window's
    // owner keeps them.
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return ::DefWindowProcW(hwnd, message, w, l);
  }

  TextCanvas picName0_;
  PreviewStop stop_;
  Msghook hook_;
  std::function<void()> parentGone_;
  ::HWND host_ = nullptr;
  ::HWND picture_ = nullptr;
  std::unique_ptr<win32::LoggedWindowSurface> surface_;
  HDC pictureDC_ = 0;
  bool closed_ = false;
};

}  // namespace

void ShowFrmPrevModal() {
  {
    FrmPrevWin frmPrev;
    frmPrev.Load();
  }
  // The host closed itself while it was being opened.
  throw RuntimeError(kObjectUnloaded);
}

}  // namespace orbelune
