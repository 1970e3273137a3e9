#include "platform/toolkit_platform.h"

namespace orbelune {

PlatformChoice ChoosePlatform(const SessionDisplays& session, bool needsX11) {
  // Another platform asked for by name (offscreen, a VNC server, xcb itself)
  // is the user's to choose.
  const bool waylandAsked = session.requested.find("wayland") != std::string::npos;
  if (!session.requested.empty() && !waylandAsked) return {};
  if (session.x11) return {"xcb", {}};
  if (session.wayland && waylandAsked && session.waylandPlugin && !needsX11) return {};
  if (session.wayland)
    return {{},
            "Orbelune draws through X11, and this Wayland session offers no X11 display: "
            "install Xwayland (Debian: apt install xwayland) and let the compositor start it "
            "(sway: \"xwayland enable\"; weston: --xwayland), or record a show without a "
            "display with: orbelune --record show.webp"};
  return {{},
          "Orbelune needs an X11 display: run it in a desktop session (or under Xvfb), "
          "or record a show without one with: orbelune --record show.webp"};
}

}  // namespace orbelune
