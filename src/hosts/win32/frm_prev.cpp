// The preview host on Windows: a hidden window captioned "Orbelune Preview"
// and its picture box, a child window that the preview's handlers move into
// the window given after /p.
#include "hosts/frm_prev.h"

#include <functional>
#include <memory>

#include "core/runtime_error.h"
#include "hosts/preview_run.h"
#include "platform/win32/window_class.h"
#include "hosts/win32/logged_window_surface.h"
#include "platform/win32/windows_api.h"
#include "process/program.h"

namespace orbelune {
namespace {

class FrmPrevWin : public PreviewForm {
 public:
  FrmPrevWin() {
    // Never shown; its caption is what a second /p looks for.
    host_ = win32::CreateFormWindow(L"OrbelunePreviewHost", L"Orbelune Preview", WS_POPUP,
                                    WS_EX_TOOLWINDOW, nullptr, this, &FrmPrevWin::Message, 0, 0);
    picture_ = win32::CreateFormWindow(L"OrbelunePreviewPicture", L"", WS_CHILD | WS_CLIPSIBLINGS,
                                       0, host_, this, &FrmPrevWin::Message, 0, 0);
    surface_ = std::make_unique<win32::LoggedWindowSurface>(win32::Ours(picture_));
  }
  ~FrmPrevWin() override {
    parentGone_ = nullptr;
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
  HDC PictureDC(int width, int height) override {
    if (!pictureDC_) pictureDC_ = CreateWindowDC(*surface_, width, height);
    return pictureDC_;
  }
  void SetArrowPointer() override {}  // the class's pointer is the arrow
  // A child window ends with its parent: the picture's own end says that the
  // preview window is gone, even inside a message box's loop.
  void WatchParent(HWND, std::function<void()> gone) override { parentGone_ = std::move(gone); }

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

  std::function<void()> parentGone_;
  ::HWND host_ = nullptr;
  ::HWND picture_ = nullptr;
  std::unique_ptr<win32::LoggedWindowSurface> surface_;
  HDC pictureDC_ = 0;
};

}  // namespace

void ShowFrmPrevModal() {
  {
    FrmPrevWin frmPrev;
    PreviewRun run(frmPrev, TheProgram().settings, TheProgram().PreviewParent);
    run.Load();
  }
  // The host closed itself while it was being opened.
  throw RuntimeError(kObjectUnloaded);
}

}  // namespace orbelune
