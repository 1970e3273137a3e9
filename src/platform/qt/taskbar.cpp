#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/taskbar.h"
#include "platform/x11/qt_connection.h"

namespace orbelune {
namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(
          c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

void KeepOffTaskbar(HWND window) {
  // Qt's own connection, so that the request follows the window's creation;
  // Qt keeps the states it finds on the window when it maps it. Other
  // platforms (offscreen) have no such connection.
  xcb_connection_t* c = ToolkitConnection();
  if (!c || window == 0) return;
  const std::vector<xcb_atom_t> states{Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                       Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(c, XCB_PROP_MODE_APPEND, window, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(states.size()), states.data());
  xcb_flush(c);
}

}  // namespace orbelune
