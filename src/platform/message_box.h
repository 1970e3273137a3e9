#pragma once
// Application-modal message boxes.
#include <string_view>

#include "platform/window_handle.h"

namespace orbelune {

inline constexpr int MB_OK = 0;
inline constexpr int MB_ICONEXCLAMATION = 48;
inline constexpr int IDOK = 1;

// Shows the prompt with the style's icon and buttons and waits until the user
// closes it; returns the button pressed. While a protected show holds the
// screen (ScreenSaverRunning) no box opens: the caption and prompt go to
// standard error, and the call returns IDOK at once. The box belongs to
// `owner` when that names a window (also one of another program, which then
// waits for the box), else to the program's active window.
int MsgBox(std::string_view prompt, int style, std::string_view caption, HWND owner = 0);

// Closes every message box that is waiting for an answer, as if its OK button
// had been pressed: for a run that has been told to stop and must not wait
// for a user who may be gone.
void CloseMessageBoxes();

// Whether anyone may be there to answer a box. Not a program of a Wayland
// session that shows no window and has no terminal: one that an idle daemon
// started (swayidle's timeout), whose box would wait unseen and hold the
// daemon up. Everywhere else: yes.
bool SomeoneCanAnswerBoxes();

}  // namespace orbelune
