#include "platform/win32/window_surface.h"

#include "platform/win32/windows_api.h"

namespace orbelune::win32 {
namespace {

// The refresh of one monitor: each monitor of the desktop has its own, so a
// window asks for the one it is on. 0 and 1 mean "the hardware's default":
// the desktop's rate is taken then, and the common 60 Hz without one.
double RefreshPeriod(::HMONITOR monitor) {
  MONITORINFOEXW info{};
  info.cbSize = sizeof(info);
  DEVMODEW mode{};
  mode.dmSize = sizeof(mode);
  int hertz = 0;
  if (monitor != nullptr && ::GetMonitorInfoW(monitor, &info) &&
      ::EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode)) {
    hertz = static_cast<int>(mode.dmDisplayFrequency);
  }
  if (hertz <= 1) {
    const ::HDC screen = ::GetDC(nullptr);
    hertz = ::GetDeviceCaps(screen, VREFRESH);
    ::ReleaseDC(nullptr, screen);
  }
  return 1.0 / (hertz > 1 ? hertz : 60);
}

}  // namespace

WindowSurface::WindowSurface(HWND window) : window_(window) {}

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
  if (pacing_) pacer_.BeforePresent(Period());
}

double WindowSurface::SecondsUntilFrameDue() {
  return pacing_ ? pacer_.SecondsUntilDue(Period()) : 0.0;
}

// Asked again only when the window has moved to another monitor.
double WindowSurface::Period() {
  void* const monitor = ::MonitorFromWindow(Native(window_), MONITOR_DEFAULTTONEAREST);
  if (monitor != monitor_ || period_ <= 0.0) {
    monitor_ = monitor;
    period_ = RefreshPeriod(static_cast<::HMONITOR>(monitor));
  }
  return period_;
}

}  // namespace orbelune::win32
