#pragma once
#include "platform/user.h"
namespace orbelune {
// Draws a full-screen-style run into a window that an X11 screen-saver daemon
// gives, until the window goes away or the process is told to stop; `fps`
// draws the frame rate in a corner. Returns the process's exit status; after a
// stop signal the process ends by that signal once everything is cleaned up.
int RunDaemonHost(HWND window, bool fps = false);

// The same run in an ordinary window of its own (--window), to try the mode;
// on X11 or natively on Wayland.
int RunWindowHost(bool fps = false);
}  // namespace orbelune
