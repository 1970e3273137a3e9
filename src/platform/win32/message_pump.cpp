/*
 * Drains the calling thread's message queue without waiting, offering each message first to the
 * help key, then to the registered dialogs, and only then to its window's procedure. The dialog
 * list is shared by the whole process and has no lock, so registering and pumping must not overlap
 * on different threads.
 */
#include "platform/win32/message_pump.h"

#include <algorithm>
#include <vector>

#include "platform/help.h"
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {
namespace {
std::vector<::HWND>& Dialogs() {
  static std::vector<::HWND> dialogs;
  return dialogs;
}

bool IsForDialog(MSG& message) {
  for (::HWND dialog : Dialogs()) {
    // A window destroyed before it was unregistered is skipped.
    if (::IsWindow(dialog) && ::IsDialogMessageW(dialog, &message)) return true;
  }
  return false;
}
}  // namespace

bool TakeHelpKey(const void* queued) {
  const MSG& message = *static_cast<const MSG*>(queued);
  if (message.message != WM_KEYDOWN || message.wParam != VK_F1 || message.hwnd == nullptr)
    return false;
  // The mark is looked up on the top-level window, so F1 in a child control follows the window
  // around it.
  if (::GetPropW(::GetAncestor(message.hwnd, GA_ROOT), kNoHelpProperty) != nullptr) return false;
  HelpKeyPressed();
  return true;
}

bool DispatchPendingMessages() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    if (TakeHelpKey(&message) || IsForDialog(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return true;
}

void RegisterDialogWindow(void* window) { Dialogs().push_back(static_cast<::HWND>(window)); }
void UnregisterDialogWindow(void* window) {
  auto& dialogs = Dialogs();
  dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), static_cast<::HWND>(window)),
                dialogs.end());
}

}  // namespace orbelune::win32
