#pragma once
#include "platform/user.h"
namespace orbelune {
// Draws a full-screen-style run into a window that an X11 screen-saver daemon
// gives, until the window goes away or the process is told to stop. Returns the
// process's exit status.
int RunDaemonHost(HWND window);
}  // namespace orbelune
