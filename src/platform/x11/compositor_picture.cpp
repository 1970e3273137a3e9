#include "platform/x11/compositor_picture.h"

#include "platform/x11/x_reply.h"

namespace orbelune {

void Widen(xcb_connection_t* c, xcb_window_t window, std::uint16_t width) {
  const std::uint32_t values[] = {static_cast<std::uint32_t>(width) + 1, 0};
  xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_BORDER_WIDTH, values);
}

void WidenWhenBordered(xcb_connection_t* c, xcb_window_t window, std::uint16_t width) {
  XReply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (g && g->border_width != 0) Widen(c, window, width);
}

}  // namespace orbelune
