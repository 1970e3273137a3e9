/*
 * Picks out the window messages that count as input and reduces each to a key press or a pointer
 * position.
 */
#include "hosts/show_run.h"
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

void HandToShow(ShowRun& run, ::HWND window, UINT message, LPARAM position) {
  // Everything but a move counts as a key, so IsShowInput must have accepted the message first.
  if (message != WM_MOUSEMOVE) return run.KeyDown();
  ::RECT client{};
  ::GetClientRect(window, &client);
  // The halves are signed: 65535 becomes -1, just outside the client area.
  run.MouseMove(static_cast<float>(static_cast<short>(LOWORD(position))),
                static_cast<float>(static_cast<short>(HIWORD(position))), client.right,
                client.bottom);
}

}  // namespace orbelune::win32
