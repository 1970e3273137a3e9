#pragma once
// Picture1 on Windows: the message sample, a sunken child window that shows
// the sample of the shared canvas whenever it is painted.
#include <cstdint>
#include <vector>

#include "setup/canvas_sample.h"

namespace orbelune::win32 {

class SampleView : public CanvasSample {
 public:
  // A child of `parent` (a window handle) at x, y, in pixels.
  SampleView(void* parent, int x, int y, int width, int height, const Settings& settings);
  void* Handle() const { return hwnd_; }
  void Refresh();
  void Paint();  // WM_PAINT

  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  const Settings& settings_;
  int width_, height_;
  void* hwnd_ = nullptr;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace orbelune::win32
