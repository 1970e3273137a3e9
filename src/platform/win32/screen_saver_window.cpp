#include "platform/screen_saver_window.h"

namespace orbelune {
namespace {
HWND gWindow = 0;
}

void SetScreenSaverWindow(HWND window) { gWindow = window; }

// Windows itself keeps keyboard and pointer for a running screen saver (on
// the secure desktop, or by SPI_SETSCREENSAVERRUNNING on the older family):
// there is no grab of our own to wait for.
bool WaitForScreenSaverGrab() { return gWindow != 0; }

}  // namespace orbelune
