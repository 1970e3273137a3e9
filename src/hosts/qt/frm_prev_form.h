#pragma once
// frmPrev, the preview host: a window that is never shown but carries the
// caption "Orbelune Preview" (a second preview start ends when it finds it),
// and lends its picture box Picture1 to the window given after /p. The whole
// run is the preview's run (PreviewRun), over this form's primitives.
#include <QWidget>
#include <memory>

#include "hosts/preview_run.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "platform/linux/window_watch.h"

namespace orbelune {

class SurfaceWidget;

class FrmPrev : public QWidget, public PreviewForm {
  Q_OBJECT

 public:
  FrmPrev();
  ~FrmPrev() override;

  HWND hWnd() const;
  HWND Picture1Hwnd() const;

  // What the preview's handlers ask of the form.
  HWND Handle() const override { return hWnd(); }
  HWND PictureHandle() const override { return Picture1Hwnd(); }
  void PlacePicture(int width, int height) override;
  void ShowPicture() override;
  HDC PictureDC(int width, int height) override;
  void SetArrowPointer() override;
  void WatchParent(HWND parent, std::function<void()> gone) override;

 private:
  std::unique_ptr<SurfaceWidget> Picture1;
  std::unique_ptr<WindowWatch> parentWatch_;
  HDC picture1DC_ = 0;
};

}  // namespace orbelune
