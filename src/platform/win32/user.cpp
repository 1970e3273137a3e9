#include "platform/user.h"

#include "platform/win32/windows_api.h"

namespace orbelune {

// The null class name lets a window of any class match, by its caption alone.
HWND FindWindowA(std::string_view caption) {
  return win32::Ours(::FindWindowW(nullptr, win32::Wide(std::string(caption)).c_str()));
}

// The result is the system's display counter, not a flag: the pointer shows while it is 0 or more.
int ShowCursor(bool show) { return ::ShowCursor(show ? TRUE : FALSE); }

int GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

int GetClientRect(HWND window, RECT& rect) {
  ::RECT client{};
  // On failure `rect` keeps its old contents.
  if (!::GetClientRect(win32::Native(window), &client)) return 0;
  rect = {client.left, client.top, client.right, client.bottom};
  return 1;
}

HWND SetParent(HWND child, HWND parent) {
  // The result is the former parent, or 0 when there was none or the call failed.
  return win32::Ours(::SetParent(win32::Native(child), win32::Native(parent)));
}

int IsWindow(HWND window) { return window != 0 && ::IsWindow(win32::Native(window)) ? 1 : 0; }

int MoveWindow(HWND window, int x, int y, int width, int height, bool repaint) {
  return ::MoveWindow(win32::Native(window), x, y, width, height, repaint ? TRUE : FALSE) ? 1 : 0;
}

HWND SetWindowWord(HWND window, int index, HWND value) {
  // A 64-bit program sets the owner through the pointer-sized slot; the
  // 16-bit one of the older call cannot hold a handle there.
  if (index != GWW_HWNDPARENT) return 0;
  // Returns the previous owner.
  return static_cast<HWND>(::SetWindowLongPtrW(win32::Native(window), GWLP_HWNDPARENT,
                                               static_cast<LONG_PTR>(value)));
}

HWND GetDesktopWindow() { return win32::Ours(::GetDesktopWindow()); }

int SetForegroundWindow(HWND window) {
  const ::HWND native = win32::Native(window);
  if (!::IsWindow(native)) return 0;
  if (::IsIconic(native)) ::ShowWindow(native, SW_RESTORE);
  // A box open over the window (the About box, a message) comes with it.
  return ::SetForegroundWindow(::GetLastActivePopup(native)) ? 1 : 0;
}

}  // namespace orbelune
