#pragma once
// A run's window surface that notes the frames handed to it when a frame log
// is asked for (ORBELUNE_FRAME_LOG, hosts/frame_log.h): the show's windows,
// the preview's picture and the daemon's mode all write one.
#include <memory>

#include "hosts/frame_log.h"
#include "platform/qt/surface_widget.h"

namespace orbelune {

class LoggedSurface : public SurfaceWidget {
 public:
  // `monitor`: the show's monitor whose window this surface covers (1 for
  // every run's own window).
  explicit LoggedSurface(QWidget* parent = nullptr, int monitor = 1)
      : SurfaceWidget(parent), log_(FrameLog::FromEnvironment(monitor)) {}

  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
               int height) override {
    if (log_) log_->Stamp();
    SurfaceWidget::Present(pixels, stride, x, y, width, height);
  }
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                     int count) override {
    if (log_) log_->Stamp();
    SurfaceWidget::PresentRegion(origin, stride, rects, count);
  }
  void FrameSkipped() override {
    if (log_) log_->StampSkipped();
  }

 private:
  std::unique_ptr<FrameLog> log_;
};

}  // namespace orbelune
