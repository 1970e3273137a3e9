#include "platform/x11/compositor_picture.h"

#include "platform/x11/x_reply.h"

namespace orbelune {

void Widen(xcb_connection_t* own, xcb_window_t window, std::uint16_t width) {
  const std::uint32_t values[] = {static_cast<std::uint32_t>(width) + 1, 0};
  xcb_configure_window(own, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_BORDER_WIDTH, values);
}

void WidenWhenBordered(xcb_connection_t* ask, xcb_connection_t* own, xcb_window_t window,
                       std::uint16_t width) {
  XReply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(ask, xcb_get_geometry(ask, window), nullptr));
  if (g && g->border_width != 0) Widen(own, window, width);
}

}  // namespace orbelune
