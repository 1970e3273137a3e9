#pragma once
// Picture1 on Windows: the message sample, a sunken child window that shows
// the sample of the shared canvas whenever it is painted.
#include <cstdint>
#include <vector>

#include "setup/canvas_sample.h"

namespace orbelune::win32 {

class SampleView : public CanvasSample {
 public:
  // A child of `parent` (a window handle); its owner places it.
  SampleView(void* parent, const Settings& settings);
  void* Handle() const { return hwnd_; }
  void Refresh();
  void Paint();  // WM_PAINT

  int Width() const override;
  int Height() const override;

 private:
  const Settings& settings_;
  void* hwnd_ = nullptr;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace orbelune::win32
