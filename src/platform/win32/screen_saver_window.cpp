#include "platform/screen_saver_window.h"

#include "platform/win32/windows_api.h"

namespace orbelune {

int SystemParametersInfoA(unsigned action, unsigned param, void* value, unsigned winIni) {
  return ::SystemParametersInfoA(action, param, value, winIni);
}

namespace {
HWND gWindow = 0;
}

void SetScreenSaverWindow(HWND window) { gWindow = window; }

// The system's own record of SPI_SETSCREENSAVERRUNNING.
bool ScreenSaverRunning() {
  BOOL running = FALSE;
  return ::SystemParametersInfoW(SPI_GETSCREENSAVERRUNNING, 0, &running, 0) && running;
}

// Windows itself keeps keyboard and pointer for a running screen saver (on
// the secure desktop, or by SPI_SETSCREENSAVERRUNNING on the older family):
// there is no grab of our own to wait for.
bool WaitForScreenSaverGrab() { return gWindow != 0; }

std::optional<std::string> WhyInputCannotBeHeld() { return std::nullopt; }

}  // namespace orbelune
