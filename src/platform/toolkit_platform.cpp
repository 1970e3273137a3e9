#include "platform/toolkit_platform.h"

namespace orbelune {
namespace {

constexpr const char* kStartXwayland =
    "install Xwayland (Debian: apt install xwayland) and let the compositor start it "
    "(sway: \"xwayland enable\"; weston: --xwayland)";
constexpr const char* kRecordInstead =
    "or record a show without a display with: orbelune --record show.webp";

bool Answers(const std::function<bool()>& display) { return display && display(); }

PlatformChoice X11Only(const SessionDisplays& session) {
  if (Answers(session.x11)) return {"xcb", {}};
  if (session.wayland)
    return {{},
            std::string("This mode of Orbelune draws into an X11 window (a screen-saver daemon's, "
                        "or one named by its id), and this Wayland session offers no X11 display: ") +
                kStartXwayland + "."};
  return {{},
          "This mode of Orbelune needs an X11 display: run it in an X11 session, or in a Wayland "
          "session with Xwayland."};
}

}  // namespace

PlatformChoice ChoosePlatform(const SessionDisplays& session, bool needsX11) {
  const bool waylandAsked = session.requested.find("wayland") != std::string::npos;
  if (!session.requested.empty() && !waylandAsked) return {};
  if (needsX11) return X11Only(session);
  // A platform of Wayland's asked for by name (wayland-egl, a list) stays.
  if (session.wayland && session.waylandPlugin) return {waylandAsked ? "" : "wayland", {}};
  if (Answers(session.x11)) return {"xcb", {}};
  if (session.wayland)
    return {{},
            std::string("Orbelune cannot open a window in this Wayland session: install the "
                        "toolkit's Wayland platform (Debian: apt install qt6-wayland), or ") +
                kStartXwayland + "; " + kRecordInstead};
  return {{},
          std::string("Orbelune needs a display: run it in a desktop session (X11, or Wayland) or "
                      "under Xvfb, ") +
              kRecordInstead};
}

}  // namespace orbelune
