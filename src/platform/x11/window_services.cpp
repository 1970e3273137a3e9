// GetClientRect, SetParent, MoveWindow and IsWindow over the shared connection. Every
// request is checked, so a window of another program that has just vanished
// makes the call fail instead of raising an X error.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

#include "platform/user.h"
#include "platform/x11/qt_connection.h"
#include "platform/x11/vanishing_windows.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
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

}  // namespace orbelune
