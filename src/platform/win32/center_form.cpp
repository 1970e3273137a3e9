#include "platform/win32/center_form.h"

#include <cmath>

#include "platform/center_offsets.h"

namespace orbelune::win32 {

namespace {

// The dots an inch of the primary monitor, where our windows open: its own
// scale on systems that give each monitor one (8.1 and later), else the
// system's.
int PrimaryMonitorDpi() {
  using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  if (const HMODULE shcore = ::LoadLibraryW(L"shcore.dll")) {
    const auto call = reinterpret_cast<GetDpiForMonitorCall>(
        reinterpret_cast<void*>(::GetProcAddress(shcore, "GetDpiForMonitor")));
    UINT x = 0, y = 0;
    const HMONITOR primary = ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    const bool got = call && SUCCEEDED(call(primary, 0 /* MDT_EFFECTIVE_DPI */, &x, &y)) && y > 0;
    ::FreeLibrary(shcore);
    if (got) return static_cast<int>(y);
  }
  const ::HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

double TwipsPerPixel() { return 1440.0 / PrimaryMonitorDpi(); }

void CenterForm(::HWND window) {
  if (::IsIconic(window) || ::IsZoomed(window)) return;
  const double tpp = TwipsPerPixel();
  ::RECT frame{};
  ::GetWindowRect(window, &frame);
  const TwipOffsets offsets =
      CenterOffsets(::GetSystemMetrics(SM_CXSCREEN) * tpp, ::GetSystemMetrics(SM_CYSCREEN) * tpp,
                    (frame.right - frame.left) * tpp, (frame.bottom - frame.top) * tpp);
  ::SetWindowPos(window, nullptr, static_cast<int>(offsets.left / tpp),
                 static_cast<int>(offsets.top / tpp), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace orbelune::win32
