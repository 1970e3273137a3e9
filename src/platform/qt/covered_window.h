#pragma once
// A top-level window whose whole client area a SurfaceWidget covers (the
// show's windows). While the surface puts its frames straight onto a native
// window of its own, nothing of this window shows, so it paints nothing and
// the toolkit makes no picture of it: a window that the toolkit paints has a
// backing store of its whole size, made on its first paint (at 1920 x 1080,
// 8 MB of memory shared with the X server, a round trip to the server and a
// black fill, all before the first frame). Otherwise it paints as usual.
#include <QWidget>

namespace orbelune {

class CoveredWindow : public QWidget {
 public:
  using QWidget::QWidget;
  ~CoveredWindow() override;
  CoveredWindow(const CoveredWindow&) = delete;
  CoveredWindow& operator=(const CoveredWindow&) = delete;
  // Called by the surface as it starts and stops presenting directly.
  void SetCovered(bool covered);

 protected:
  QPaintEngine* paintEngine() const override;
};

}  // namespace orbelune
