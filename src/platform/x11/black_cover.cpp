#include "platform/x11/black_cover.h"

namespace orbelune {

BlackCover::BlackCover(xcb_connection_t* c, xcb_window_t root, std::int16_t x, std::int16_t y,
                       std::uint16_t width, std::uint16_t height, xcb_window_t under)
    : c_(c), id_(xcb_generate_id(c)) {
  // Override-redirect: no window manager frames or moves it.
  const std::uint32_t values[] = {0, 1};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, id_, root, x, y, width, height, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  if (under != XCB_WINDOW_NONE) {
    const std::uint32_t below[] = {under, XCB_STACK_MODE_BELOW};
    xcb_configure_window(c, id_, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, below);
  }
  xcb_map_window(c, id_);
  xcb_flush(c);
}

BlackCover::~BlackCover() {
  xcb_destroy_window(c_, id_);
  xcb_flush(c_);
}

}  // namespace orbelune
