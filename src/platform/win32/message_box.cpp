#include "platform/message_box.h"

#include <string>

#include "platform/win32/windows_api.h"

namespace orbelune {

int MsgBox(std::string_view prompt, int style, std::string_view caption) {
  // Owned by the active window of the program, modal for the whole task.
  return ::MessageBoxW(::GetActiveWindow(), win32::Wide(std::string(prompt)).c_str(),
                       win32::Wide(std::string(caption)).c_str(),
                       static_cast<UINT>(style) | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace orbelune
