#pragma once
// Which of the toolkit's platforms a run uses, chosen in one place before the
// toolkit starts. Every window of Orbelune is drawn and found through X11
// (window ids, the daemon's windows, the preview's parent, grabs), so in a
// Wayland session it runs through Xwayland, the compositor's X server,
// whatever platform the session asks programs to use (QT_QPA_PLATFORM=wayland,
// or the toolkit's own preference in a Wayland session, which without the
// Wayland plugin would only warn, or abort when asked for by name).
#include <string>

namespace orbelune {

struct SessionDisplays {
  std::string requested;  // QT_QPA_PLATFORM as the user or the session set it
  bool x11 = false;       // an X11 display answers ($DISPLAY, Xwayland's too)
  bool wayland = false;   // a Wayland compositor is named ($WAYLAND_DISPLAY)
  bool waylandPlugin = false;  // the toolkit's Wayland platform is installed
};

struct PlatformChoice {
  std::string platform;  // what QT_QPA_PLATFORM becomes; empty: left as it is
  std::string refusal;   // why the run cannot start; empty when it can
};

// For a run that needs a display (everything but the recorder). `needsX11`:
// the run draws into or over a window named by its X11 id (the daemon's
// modes, --window, /p ID). The settings dialog and the show may run on the
// toolkit's Wayland platform where the user asks for it by name and there is
// no X11 display.
PlatformChoice ChoosePlatform(const SessionDisplays& session, bool needsX11);

}  // namespace orbelune
