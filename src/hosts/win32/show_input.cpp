/*
 * Picks out the messages that count as show input and decides which ask for the close;
 * InputAsksClose relies on IsShowInput having filtered first, since it takes everything but a
 * pointer move as a request.
 */
#include "hosts/exit_rules.h"
#include "core/error_trap.h"
#include "hosts/win32/show_input.h"

namespace orbelune::win32 {

bool IsShowInput(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_MOUSEMOVE:
      return true;
    default:
      return false;
  }
}

bool InputAsksClose(::HWND window, UINT message, LPARAM position) {
  if (message != WM_MOUSEMOVE) return true;
  ::RECT client{};
  ::GetClientRect(window, &client);
  bool ask = false;
  ErrorTrap::Silent()([&] {
    // The coordinates are signed: one pixel left of the client area arrives as 0xFFFF and must
    // read as -1, not 65535.
    ask = MouseMoveAsksClose(static_cast<float>(static_cast<short>(LOWORD(position))),
                             static_cast<float>(static_cast<short>(HIWORD(position))),
                             client.right, client.bottom);
  });
  return ask;
}

}  // namespace orbelune::win32
