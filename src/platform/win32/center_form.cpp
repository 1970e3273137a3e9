#include "platform/win32/center_form.h"

#include <cmath>

#include "platform/center_offsets.h"

namespace orbelune::win32 {

double TwipsPerPixel() {
  const ::HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return 1440.0 / (dpi > 0 ? dpi : 96);
}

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
