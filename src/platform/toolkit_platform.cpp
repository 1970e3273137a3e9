/*
 * Decides which toolkit platform the program starts on, from what the session offers. The result
 * is a platform name, perhaps with a note, or else the reason for refusing. An empty name without
 * a reason leaves the session's own request in force, so callers must check the reason and not the
 * name.
 */
#include "platform/toolkit_platform.h"

namespace orbelune {
namespace {

constexpr const char* kStartXwayland =
    "install Xwayland (Debian: apt install xwayland) and let the compositor start it "
    "(sway: \"xwayland enable\"; weston: --xwayland)";
constexpr const char* kRecordInstead =
    "or record a show without a display with: orbelune --record show.webp";

PlatformChoice Use(std::string platform, std::string note = {}) {
  return PlatformChoice{std::move(platform), {}, std::move(note)};
}

PlatformChoice Refuse(std::string why) { return PlatformChoice{{}, std::move(why), {}}; }

// A missing probe counts as no display. The probe runs only when its answer matters; with a usable
// Wayland platform and no need for X11 it is not called.
bool Answers(const std::function<bool()>& display) { return display && display(); }

// X11 is tried first even in a Wayland session, since Xwayland may answer.
PlatformChoice X11Only(const SessionDisplays& session) {
  if (Answers(session.x11)) return Use("xcb");
  if (session.wayland)
    return Refuse(std::string("This mode of Orbelune draws into an X11 window (a screen-saver "
                              "daemon's, or one named by its id), and this Wayland session offers "
                              "no X11 display: ") +
                  kStartXwayland + ".");
  return Refuse(
      "This mode of Orbelune needs an X11 display: run it in an X11 session, or in a Wayland "
      "session with Xwayland.");
}

}  // namespace

PlatformChoice ChoosePlatform(const SessionDisplays& session, bool needsX11) {
  const bool waylandAsked = session.requested.find("wayland") != std::string::npos;
  // A request without "wayland" in it, such as "offscreen", wins even over needsX11.
  if (!session.requested.empty() && !waylandAsked) return Use({});
  if (needsX11) return X11Only(session);
  // A platform of Wayland's asked for by name (wayland-egl, a list) stays.
  if (session.wayland && session.waylandPlugin) return Use(waylandAsked ? "" : "wayland");
  // Reached with "wayland" requested too, in which case xcb replaces the request.
  if (Answers(session.x11)) {
    if (!session.wayland) return Use("xcb");
    return Use("xcb",
               "the toolkit's Wayland platform is not installed (Debian: apt install "
               "qt6-wayland), so Orbelune's windows go through Xwayland, where the compositor "
               "may give the full-screen show no keyboard (sway gives it none).");
  }
  if (session.wayland)
    return Refuse(std::string("Orbelune cannot open a window in this Wayland session: install the "
                              "toolkit's Wayland platform (Debian: apt install qt6-wayland), or ") +
                  kStartXwayland + "; " + kRecordInstead);
  return Refuse(std::string("Orbelune needs a display: run it in a desktop session (X11, or "
                            "Wayland) or under Xvfb, ") +
                kRecordInstead);
}

}  // namespace orbelune
