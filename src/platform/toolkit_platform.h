#pragma once
// Which of the toolkit's platforms a run uses, chosen in one place before the
// toolkit starts.
//
// What draws into or over a window named by its X11 id (the daemon's display
// mode, -window-id, /p ID) needs X11: the session's X server, which in a
// Wayland session is Xwayland. Everything else (the settings dialog and its
// Preview, --window, /s, /a) runs natively in a Wayland session wherever the
// toolkit's Wayland platform is installed, Xwayland or not: the compositor
// then makes the show full screen on each output and gives it the keyboard,
// which it does not for X11 windows that bypass its window manager, and no
// Xwayland is started for us. Without that platform X11 serves, Xwayland's
// included. Where the session offers neither, the run says what to install
// instead of letting the toolkit abort.
#include <functional>
#include <string>

namespace orbelune {

struct SessionDisplays {
  std::string requested;       // QT_QPA_PLATFORM as the user or the session set it
  bool wayland = false;        // a Wayland compositor answers at $WAYLAND_DISPLAY
  bool waylandPlugin = false;  // the toolkit's Wayland platform is installed
  // Whether an X11 display answers ($DISPLAY, Xwayland's too). Asked only
  // when the choice depends on it: asking Xwayland starts it.
  std::function<bool()> x11;
};

struct PlatformChoice {
  std::string platform;  // what QT_QPA_PLATFORM becomes; empty: left as it is
  std::string refusal;   // why the run cannot start; empty when it can
  std::string note;      // what the user gains by installing something; often empty
};

// For a run that needs a display (everything but the recorder). `needsX11`:
// the run draws into or over a window named by its X11 id. A platform asked
// for by name other than Wayland's (xcb, offscreen, vnc) is the user's choice
// and is left as it is.
PlatformChoice ChoosePlatform(const SessionDisplays& session, bool needsX11);

}  // namespace orbelune
