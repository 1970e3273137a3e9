#pragma once
// frmPrev, the preview host: a window that is never shown but carries the
// caption "Orbelune Preview" (a second preview start ends when it finds it),
// and lends its picture box Picture1 to the window given after /p. The whole
// run happens in Load(), which closes the host at its end.
#include <QWidget>
#include <memory>

#include "hosts/preview_handlers.h"
#include "platform/gdi.h"
#include "platform/msghook.h"
#include "platform/text_canvas.h"
#include "platform/user.h"
#include "platform/window_watch.h"

namespace orbelune {

class SurfaceWidget;

class FrmPrev : public QWidget, public PreviewForm {
  Q_OBJECT

 public:
  FrmPrev();
  ~FrmPrev() override;

  // The load handler: embeds Picture1, runs the engine on it until a close
  // request or a stop signal comes or the preview window is gone, then closes
  // the host. A window that cannot take Picture1 ends it at once.
  void Load();

  HWND hWnd() const;
  HWND Picture1Hwnd() const;

  // What the preview's handlers ask of the form.
  HWND Handle() const override { return hWnd(); }
  HWND PictureHandle() const override { return Picture1Hwnd(); }
  void PlacePicture(int width, int height) override;
  void ShowPicture() override;
  HDC PictureDC() override;
  TextCanvas& Canvas() override { return picName0; }
  void SetArrowPointer() override;
  void WatchParent(HWND parent, std::function<void()> gone) override;
  void Close() override;

 private:
  std::unique_ptr<SurfaceWidget> Picture1;
  TextCanvas picName0;
  PreviewStop stop_;
  Msghook Msghook1;
  std::unique_ptr<WindowWatch> parentWatch_;
  HDC picture1DC_ = 0;
  bool closed_ = false;
};

}  // namespace orbelune
