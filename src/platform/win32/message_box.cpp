#include "platform/message_box.h"

#include <iostream>
#include <string>

#include "platform/screen_saver_window.h"
#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kMessageTextId = 0xFFFF;  // the static control that holds a box's prompt

// A message box is a dialog whose prompt is the control of that id (a common
// dialog or a form of ours has none).
BOOL CALLBACK AnswerBox(::HWND window, LPARAM) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (std::wstring_view(name) == kDialogClass && ::GetDlgItem(window, kMessageTextId) != nullptr)
    ::PostMessageW(window, WM_COMMAND, IDOK, 0);
  return TRUE;
}

}  // namespace

int MsgBox(std::string_view prompt, int style, std::string_view caption, HWND owner) {
  // Behind a protected show no one could see the box or answer it.
  if (ScreenSaverRunning()) {
    std::cerr << caption << ": " << prompt << '\n';
    return IDOK;
  }
  // Owned by the given window or the active window of the program, modal for
  // the whole task.
  ::HWND ownerWindow = win32::Native(owner);
  if (owner == 0 || !::IsWindow(ownerWindow)) ownerWindow = ::GetActiveWindow();
  return ::MessageBoxW(ownerWindow, win32::Wide(std::string(prompt)).c_str(),
                       win32::Wide(std::string(caption)).c_str(),
                       static_cast<UINT>(style) | MB_TASKMODAL | MB_SETFOREGROUND);
}

// Every box of ours is a window of this thread: each is answered as its OK
// button would answer it.
void CloseMessageBoxes() { ::EnumThreadWindows(::GetCurrentThreadId(), &AnswerBox, 0); }

// The screen-saver machinery of Windows starts a show in the user's desktop.
bool SomeoneCanAnswerBoxes() { return true; }

}  // namespace orbelune
