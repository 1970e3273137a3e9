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

xcb_atom_t AtomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
  XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* c, const char* name) {
  return xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
}

// The questions asked about one window: its two names and its children.
struct Asked {
  xcb_get_property_cookie_t netName{}, name{};
  xcb_query_tree_cookie_t tree{};
};

xcb_get_property_cookie_t AskName(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                                  xcb_atom_t type) {
  return xcb_get_property(c, 0, w, property, type, 0, 1024);
}

// The answer to AskName (every cookie is answered, so none is left behind).
bool NameIs(xcb_connection_t* c, xcb_get_property_cookie_t cookie, std::string_view caption) {
  XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
  if (!reply || reply->type == XCB_ATOM_NONE) return false;
  const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
  const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
  return std::string_view(data, length) == caption;
}

void AddChildren(xcb_connection_t* c, xcb_query_tree_cookie_t cookie,
                 std::vector<xcb_window_t>& to) {
  XReply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c, cookie, nullptr));
  if (!reply) return;
  const xcb_window_t* first = xcb_query_tree_children(reply.get());
  to.insert(to.end(), first, first + xcb_query_tree_children_length(reply.get()));
}

}  // namespace

HWND FindWindowA(std::string_view caption) {
  XConnection& x = SharedXConnection();
  if (!x) return 0;
  xcb_connection_t* c = x.get();
  const xcb_intern_atom_cookie_t netWmNameAsked = AskAtom(c, "_NET_WM_NAME");
  const xcb_intern_atom_cookie_t utf8Asked = AskAtom(c, "UTF8_STRING");
  const xcb_atom_t netWmName = AtomOf(c, netWmNameAsked);
  const xcb_atom_t utf8 = AtomOf(c, utf8Asked);
  // Breadth-first over the whole tree of every X screen (a program started
  // on another screen of the display counts too), so that windows a window
  // manager has put into frames are found as well as unmapped ones. Every
  // window of a level is asked about at once: one round trip to the server a
  // level of the tree, not three a window (a desktop has hundreds).
  std::vector<xcb_window_t> level, next;
  for (auto s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem; xcb_screen_next(&s))
    AddChildren(c, xcb_query_tree(c, s.data->root), level);
  std::vector<Asked> asked;
  while (!level.empty()) {
    asked.clear();
    for (const xcb_window_t w : level) {
      Asked a;
      if (netWmName != XCB_ATOM_NONE) a.netName = AskName(c, w, netWmName, utf8);
      a.name = AskName(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
      a.tree = xcb_query_tree(c, w);
      asked.push_back(a);
    }
    HWND found = 0;
    next.clear();
    for (std::size_t i = 0; i < level.size(); ++i) {
      const bool byNetName = netWmName != XCB_ATOM_NONE && NameIs(c, asked[i].netName, caption);
      const bool byName = NameIs(c, asked[i].name, caption);
      if ((byNetName || byName) && !found) found = level[i];
      AddChildren(c, asked[i].tree, next);
    }
    if (found) return found;
    level.swap(next);
  }
  return 0;
}

}  // namespace orbelune
