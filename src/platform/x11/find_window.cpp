#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/user.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  XReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool NameIs(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
            std::string_view caption) {
  if (property == XCB_ATOM_NONE) return false;
  XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr));
  if (!reply || reply->type == XCB_ATOM_NONE) return false;
  const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
  const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
  return std::string_view(data, length) == caption;
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t w) {
  XReply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
  if (!reply) return {};
  const xcb_window_t* first = xcb_query_tree_children(reply.get());
  return {first, first + xcb_query_tree_children_length(reply.get())};
}

}  // namespace

HWND FindWindowA(std::string_view caption) {
  XConnection& x = SharedXConnection();
  if (!x) return 0;
  xcb_connection_t* c = x.get();
  const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
  // Breadth-first over the whole tree of every X screen (a program started
  // on another screen of the display counts too), so that windows a window
  // manager has put into frames are found as well as unmapped ones.
  std::vector<xcb_window_t> queue;
  for (auto s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem; xcb_screen_next(&s))
    for (xcb_window_t child : Children(c, s.data->root)) queue.push_back(child);
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const xcb_window_t w = queue[i];
    if (NameIs(c, w, netWmName, utf8, caption) ||
        NameIs(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, caption))
      return w;
    for (xcb_window_t child : Children(c, w)) queue.push_back(child);
  }
  return 0;
}

}  // namespace orbelune
