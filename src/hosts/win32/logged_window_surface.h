#pragma once
// A run's window surface that notes the frames handed to it when a frame log
// is asked for (ORBELUNE_FRAME_LOG), as the Linux hosts do: what a preview
// presents cannot be read back from its window under every system, but its
// frames can.
#include <memory>

#include "hosts/frame_log.h"
#include "platform/win32/window_surface.h"

namespace orbelune::win32 {

class LoggedWindowSurface : public WindowSurface {
 public:
  // `monitor`: the show's monitor whose window this is (1 for every run's
  // own window).
  explicit LoggedWindowSurface(HWND window, int monitor = 1)
      : WindowSurface(window), log_(FrameLog::FromEnvironment(monitor)) {}

  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
               int height) override {
    if (log_ && !inRegion_) log_->Stamp();
    WindowSurface::Present(pixels, stride, x, y, width, height);
  }
  // One frame, however many rectangles it has.
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                     int count) override {
    if (log_) log_->Stamp();
    inRegion_ = true;
    WindowSurface::PresentRegion(origin, stride, rects, count);
    inRegion_ = false;
  }
  void FrameSkipped() override {
    if (log_) log_->StampSkipped();
  }

 private:
  std::unique_ptr<FrameLog> log_;
  bool inRegion_ = false;
};

}  // namespace orbelune::win32
