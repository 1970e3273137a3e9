// Whether a show can hold keyboard and pointer: only on an X server of its
// own, not on Xwayland and not natively on Wayland. Xwayland names its
// outputs XWAYLAND0, XWAYLAND1 ... (the toolkit's screens are named after
// them); later versions also offer an extension of that name.
//
// On an X server the grabs are taken here, before anything covers the
// screen, and kept for the show. While another program holds either (an open
// menu, a drag, a program that means harm) they are tried again for a few
// seconds, as X screen lockers do; a lock that then started anyway would look
// locked and take no key, so the show refuses instead.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstring>

#include "platform/qt/root_grab.h"
#include "platform/screen_saver_window.h"
#include "platform/toolkit.h"
#include "platform/x11/qt_connection.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

bool OnXwayland(xcb_connection_t* c) {
  constexpr const char* kExtension = "XWAYLAND";
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->name().startsWith(kExtension)) return true;
  XReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(
      c, xcb_query_extension(c, static_cast<std::uint16_t>(std::strlen(kExtension)), kExtension),
      nullptr));
  return reply && reply->present;
}

constexpr double kGrabSeconds = 5.0;
constexpr double kBetweenTries = 0.05;

// Both grabs on the default screen's root, tried until `kGrabSeconds` have
// passed; a half that was had is let go again when the other cannot be.
bool HoldRootInput(xcb_connection_t* c) {
  const xcb_window_t root = SharedXConnection().root();
  if (root == XCB_WINDOW_NONE) return true;  // no screen to lock
  const auto tries = static_cast<int>(kGrabSeconds / kBetweenTries);
  for (int i = 0; i < tries; ++i) {
    if (GrabRoot(c, root)) return true;
    WaitForEvents(kBetweenTries);
  }
  if (GrabRoot(c, root)) return true;
  UngrabRoot(c);
  return false;
}

}  // namespace

std::optional<std::string> WhyInputCannotBeHeld() {
  xcb_connection_t* c = ToolkitConnection();
  const bool wayland = QGuiApplication::platformName().startsWith("wayland");
  if (!wayland && !(c && OnXwayland(c))) {
    if (!c || HoldRootInput(c)) return std::nullopt;
    return "Another program holds the keyboard or the pointer (an open menu, a drag, or a program "
           "that took them), so the show could not take them and no password would protect the "
           "screen. Close that menu or program and start the show again.";
  }
  return "This is a Wayland session: its compositor keeps the keyboard and the pointer for "
         "itself, so other programs could take them while the show runs and a password would "
         "not protect the screen. Lock the screen with the desktop's own lock (under sway: "
         "swaylock), and to use Orbelune as a screen saver here, turn its password off with "
         "orbelune /a.";
}

}  // namespace orbelune
