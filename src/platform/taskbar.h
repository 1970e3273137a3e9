#pragma once
// Keeping a window out of the desktop's taskbar and pager.
#include "platform/window_handle.h"

namespace orbelune {

// Asks the window manager to leave one of our own top-level windows out of
// the taskbar and the pager. Call it before the window is first shown.
void KeepOffTaskbar(HWND window);

}  // namespace orbelune
