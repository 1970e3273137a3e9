#include "platform/taskbar.h"

#include "platform/win32/windows_api.h"

namespace orbelune {

// A tool window never gets a taskbar button.
void KeepOffTaskbar(HWND window) {
  const ::HWND native = win32::Native(window);
  const LONG_PTR style = ::GetWindowLongPtrW(native, GWL_EXSTYLE);
  ::SetWindowLongPtrW(native, GWL_EXSTYLE, (style | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW);
}

}  // namespace orbelune
