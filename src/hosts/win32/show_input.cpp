#include "hosts/exit_rules.h"
#include "core/error_trap.h"
#include "hosts/win32/show_input.h"

namespace orbelune::win32 {

bool MoveAsksClose(::HWND window, LPARAM position) {
  ::RECT client{};
  ::GetClientRect(window, &client);
  bool ask = false;
  ErrorTrap::Silent()([&] {
    ask = MouseMoveAsksClose(static_cast<float>(static_cast<short>(LOWORD(position))),
                             static_cast<float>(static_cast<short>(HIWORD(position))),
                             client.right, client.bottom);
  });
  return ask;
}

}  // namespace orbelune::win32
