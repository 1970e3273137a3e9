#include "platform/win32/window_surface.h"

#include "platform/win32/windows_api.h"

namespace orbelune::win32 {
namespace {
double RefreshPeriod() {
  const ::HDC screen = ::GetDC(nullptr);
  const int hertz = ::GetDeviceCaps(screen, VREFRESH);
  ::ReleaseDC(nullptr, screen);
  // 0 and 1 mean "the hardware's default": take the common 60 Hz.
  return 1.0 / (hertz > 1 ? hertz : 60);
}
}  // namespace

WindowSurface::WindowSurface(HWND window) : window_(window), period_(RefreshPeriod()) {}

void WindowSurface::Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
                            int height) {
  if (width <= 0 || height <= 0) return;
  // The rectangle's rows as a top-down DIB as wide as the picture's stride.
  const BITMAPINFO info = TopDownDib(stride, height);
  const ::HWND native = Native(window_);
  const ::HDC dc = ::GetDC(native);
  if (dc == nullptr) return;
  ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), pixels, &info, DIB_RGB_COLORS);
  ::ReleaseDC(native, dc);
}

void WindowSurface::AwaitFrame() {
  if (pacing_) pacer_.BeforePresent(period_);
}

double WindowSurface::SecondsUntilFrameDue() {
  return pacing_ ? pacer_.SecondsUntilDue(period_) : 0.0;
}

}  // namespace orbelune::win32
