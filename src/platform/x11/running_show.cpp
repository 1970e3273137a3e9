// On X11 the show owns a selection of its own on the display, as window
// managers own theirs: the server gives it back when the show window goes, or
// with the program's connection, so a show that was killed never stays
// counted. Any client may take a selection, though, naming any window as its
// owner: a start that believed every owner would let another program keep
// the screen from being locked. The owner counts only when it is a show
// window (by its caption) made by a live copy of this program of this user,
// as the server and the system say. Natively on Wayland, where no client can see another's
// windows, the show holds a mark of the session's instead (session_mark.h).
#include "platform/running_show.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstring>
#include <optional>
#include <string_view>
#include <memory>

#include "platform/posix/program_copy.h"
#include "platform/posix/session_mark.h"
#include "platform/x11/qt_connection.h"
#include "platform/x11/show_marker.h"
#include "platform/x11/window_maker.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

constexpr const char* kSelection = kShowMarker;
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

bool Captioned(xcb_connection_t* c, xcb_window_t w, std::string_view caption) {
  XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr));
  if (!reply || reply->type == XCB_ATOM_NONE) return false;
  const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
  const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
  return std::string_view(data, length) == caption;
}

bool OurShowWindow(xcb_connection_t* c, xcb_window_t w) {
  if (!Captioned(c, w, kShowCaption) && !Captioned(c, w, kStandInCaption)) return false;
  const std::optional<pid_t> maker = WindowMaker(c, w);
  return maker && IsLiveCopyOfThisProgram(*maker);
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
  return owner && owner->owner != XCB_WINDOW_NONE && OurShowWindow(c, owner->owner);
}

}  // namespace orbelune
