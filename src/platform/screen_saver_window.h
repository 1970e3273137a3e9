#pragma once
// The window that holds keyboard and pointer while a password-protected show
// runs, and the system setting that says a screen saver runs.
#include <optional>
#include <string>

#include "platform/window_handle.h"

namespace orbelune {

inline constexpr unsigned SPI_SETSCREENSAVERRUNNING = 97;
// With SPI_SETSCREENSAVERRUNNING, 1 makes the show window hold keyboard and
// pointer so that no other program gets input; 0 lets them go. Non-zero on
// success.
int SystemParametersInfoA(unsigned action, unsigned param, void* value, unsigned winIni);


// Names the show window (0: none). The grab, when asked for, is taken for it;
// held for a window on the same screen, it stays held for the one named now.
void SetScreenSaverWindow(HWND window);

// SPI_SETSCREENSAVERRUNNING 1 is in force: a show that needs the password to
// end holds the screen. Nothing but its password dialog opens meanwhile: no
// one could see or answer another window behind the show, and one that took
// the keyboard would keep keys from asking for the password.
bool ScreenSaverRunning();

// When SPI_SETSCREENSAVERRUNNING 1 is in force, handles window-system events
// until the grab holds (a grab the server refuses, for instance because
// another program holds one or the window is not yet on the screen, is tried
// again), or until the request is withdrawn. From then on the grab is checked
// again every quarter of a second and, if lost, taken back before the show
// goes on. Returns at once when no grab is asked for. True when it holds.
bool WaitForScreenSaverGrab();

// Why the show could not hold keyboard and pointer here, in the user's
// words; nothing when it can. A Wayland compositor keeps them for itself and
// gives no ordinary program a way to hold them: a window of its own has them
// only while the compositor lets it, and a grab through Xwayland holds only
// the input that reaches X clients. On an X server both are taken here and
// kept for the show (tried for a few seconds while another program holds
// either); only then does the show cover the screen.
std::optional<std::string> WhyInputCannotBeHeld();

}  // namespace orbelune
