// The window services of platform/user.h on Linux: the X server's window tree
// over the shared connection, and the toolkit's windows, screens and pointer.
#include "platform/user.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "platform/qt/pointer_state.h"
#include "platform/x11/qt_connection.h"
#include "platform/x11/vanishing_windows.h"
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

// GetClientRect, SetParent, MoveWindow and IsWindow over the shared connection. Every
// request is checked, so a window of another program that has just vanished
// makes the call fail instead of raising an X error.
namespace {

// The window's attributes and geometry in one round trip; both fail for an id
// that names no window (a pixmap has a geometry but no attributes).
struct WindowInfo {
  XReply<xcb_get_window_attributes_reply_t> attributes;
  XReply<xcb_get_geometry_reply_t> geometry;
  explicit operator bool() const { return attributes && geometry; }
};

WindowInfo QueryWindow(xcb_connection_t* c, HWND window) {
  if (window == 0) return {};
  const auto attributesCookie = xcb_get_window_attributes(c, window);
  const auto geometryCookie = xcb_get_geometry(c, window);
  xcb_generic_error_t* error = nullptr;
  WindowInfo info;
  info.attributes.reset(xcb_get_window_attributes_reply(c, attributesCookie, &error));
  std::free(error);
  error = nullptr;
  info.geometry.reset(xcb_get_geometry_reply(c, geometryCookie, &error));
  std::free(error);
  return info;
}

HWND ParentOf(xcb_connection_t* c, HWND window) {
  xcb_generic_error_t* error = nullptr;
  XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), &error));
  std::free(error);
  return tree ? tree->parent : 0;
}

}  // namespace

int GetClientRect(HWND window, RECT& rect) {
  XConnection& x = SharedXConnection();
  if (!x) return 0;
  const WindowInfo info = QueryWindow(x.get(), window);
  if (!info) return 0;
  rect = RECT{0, 0, info.geometry->width, info.geometry->height};
  return 1;
}

HWND SetParent(HWND child, HWND parent) {
  XConnection& x = SharedXConnection();
  if (!x || child == 0 || parent == 0) return 0;
  // The child may have been made by the toolkit a moment ago on its own
  // connection; that request must reach the server before ours does.
  SyncToolkitConnection();
  const WindowInfo info = QueryWindow(x.get(), child);
  const HWND oldParent = info ? ParentOf(x.get(), child) : 0;
  if (oldParent == 0) return 0;
  // Once inside another program's window, our window dies with it: the
  // toolkit's later requests about it must not turn into X errors.
  ToleratePossibleVanishing(child);
  xcb_generic_error_t* error =
      xcb_request_check(x.get(), xcb_reparent_window_checked(x.get(), child, parent,
                                                             info.geometry->x, info.geometry->y));
  if (error) {
    std::free(error);
    return 0;
  }
  return oldParent;
}

int MoveWindow(HWND window, int x, int y, int width, int height, bool) {
  XConnection& c = SharedXConnection();
  if (!c || window == 0 || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return 0;
  // The toolkit may still be placing the window itself; this move comes after.
  SyncToolkitConnection();
  const std::uint32_t values[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                  static_cast<std::uint32_t>(width),
                                  static_cast<std::uint32_t>(height)};
  xcb_generic_error_t* error = xcb_request_check(
      c.get(), xcb_configure_window_checked(c.get(), window,
                                            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                                XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                            values));
  const bool failed = error != nullptr;
  std::free(error);
  return failed ? 0 : 1;
}

int IsWindow(HWND window) {
  XConnection& x = SharedXConnection();
  if (!x || window == 0) return 0;
  xcb_generic_error_t* error = nullptr;
  XReply<xcb_get_window_attributes_reply_t> reply(
      xcb_get_window_attributes_reply(x.get(), xcb_get_window_attributes(x.get(), window), &error));
  std::free(error);
  return reply ? 1 : 0;
}

HWND GetDesktopWindow() {
  XConnection& x = SharedXConnection();
  return x ? x.root() : 0;
}

int ShowCursor(bool show) {
  PointerState& s = ThePointerState();
  const bool wasVisible = s.displayCount >= 0;
  s.displayCount += show ? 1 : -1;
  // Only a change of visibility touches the windows.
  if ((s.displayCount >= 0) != wasVisible) ApplyPointerState();
  return s.displayCount;
}

int GetSystemMetrics(int index) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  // Qt measures the screen in device-independent units; the show wants pixels.
  const QSize size = screen->geometry().size() * screen->devicePixelRatio();
  if (index == SM_CXSCREEN) return size.width();
  if (index == SM_CYSCREEN) return size.height();
  return 0;
}

// SetWindowWord with GWW_HWNDPARENT: the owner of one of the program's own
// top-level windows is its transient parent, which keeps it in front of the
// owner (the window manager reads WM_TRANSIENT_FOR from it).
namespace {

QWindow* OwnWindow(HWND id) {
  if (id == 0) return nullptr;
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (window->handle() && window->winId() == id) return window;
  }
  return nullptr;
}

}  // namespace

HWND SetWindowWord(HWND window, int index, HWND value) {
  QWindow* owned = OwnWindow(window);
  if (!owned || index != GWW_HWNDPARENT) return 0;
  QWindow* owner = OwnWindow(value);
  if (value != 0 && !owner) return 0;  // the owner must be a window of ours
  const QWindow* previous = owned->transientParent();
  const HWND previousId = previous ? static_cast<HWND>(previous->winId()) : 0;
  owned->setTransientParent(owner);
  return previousId;
}

}  // namespace orbelune
