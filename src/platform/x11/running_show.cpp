// On X11 the show owns a selection of its own on the display, as window
// managers own theirs: the server gives it back when the show window goes, or
// with the program's connection, so a show that was killed never stays
// counted. No other program has a reason to own it, unlike a caption that any
// window can carry. Natively on Wayland, where no client can see another's
// windows, the show holds a mark of the session's instead (session_mark.h).
#include "platform/running_show.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstring>
#include <memory>

#include "platform/posix/session_mark.h"
#include "platform/x11/qt_connection.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

constexpr const char* kSelection = "_ORBELUNE_SHOW";
constexpr const char* kMark = "show";

// The mark of the show that this process runs natively on Wayland.
std::unique_ptr<SessionMark>& ShowMark() {
  static std::unique_ptr<SessionMark> mark;
  return mark;
}

xcb_atom_t SelectionAtom(xcb_connection_t* c) {
  XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(kSelection)), kSelection),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

void MarkRunningShow(HWND window) {
  // On the toolkit's connection, the one that owns the window.
  xcb_connection_t* c = ToolkitConnection();
  if (!c) {
    ShowMark().reset();
    if (window != 0 && QGuiApplication::platformName().startsWith("wayland"))
      ShowMark() = std::make_unique<SessionMark>(kMark);
    return;
  }
  if (window == 0) return;
  const xcb_atom_t selection = SelectionAtom(c);
  if (selection == XCB_ATOM_NONE) return;
  xcb_set_selection_owner(c, static_cast<xcb_window_t>(window), selection, XCB_CURRENT_TIME);
  xcb_flush(c);
}

bool ShowAlreadyRunning() {
  XConnection& x = SharedXConnection();
  if (!x) return SessionMark::HeldElsewhere(kMark);
  xcb_connection_t* c = x.get();
  const xcb_atom_t selection = SelectionAtom(c);
  if (selection == XCB_ATOM_NONE) return false;
  XReply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

}  // namespace orbelune
