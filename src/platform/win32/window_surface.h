#pragma once
// A Win32 window as the target of our raster's frames: the pixels of each
// rectangle go to the window's device context with SetDIBitsToDevice, at
// most one frame per refresh of the monitor the window is on (FramePacer).
#include "platform/frame_pacer.h"
#include "platform/gdi.h"
#include "platform/window_handle.h"

namespace orbelune::win32 {

class WindowSurface : public PresentTarget {
 public:
  explicit WindowSurface(HWND window);
  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
               int height) override;
  void AwaitFrame() override;
  double SecondsUntilFrameDue() override;
  // A window that is closing shows its last picture without waiting.
  void SetPacing(bool on) { pacing_ = on; }

 private:
  double Period();

  HWND window_;
  FramePacer pacer_;
  void* monitor_ = nullptr;  // the monitor whose refresh period_ is
  double period_ = 0.0;
  bool pacing_ = true;
};

}  // namespace orbelune::win32
