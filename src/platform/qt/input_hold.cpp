// Whether a show can hold keyboard and pointer: only on an X server of its
// own, not on Xwayland and not natively on Wayland. Xwayland names its
// outputs XWAYLAND0, XWAYLAND1 ... (the toolkit's screens are named after
// them); later versions also offer an extension of that name.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstring>

#include "platform/screen_saver_window.h"
#include "platform/x11/qt_connection.h"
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

}  // namespace

std::optional<std::string> WhyInputCannotBeHeld() {
  xcb_connection_t* c = ToolkitConnection();
  const bool wayland = QGuiApplication::platformName().startsWith("wayland");
  if (!wayland && !(c && OnXwayland(c))) return std::nullopt;
  return "This is a Wayland session: its compositor keeps the keyboard and the pointer for "
         "itself, so other programs could take them while the show runs and a password would "
         "not protect the screen. Lock the screen with the desktop's own lock (under sway: "
         "swaylock), and to use Orbelune as a screen saver here, turn its password off with "
         "orbelune /a.";
}

}  // namespace orbelune
