#include "platform/x11/x_connection.h"

#include <cstdlib>

namespace orbelune {

XConnection::XConnection() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return;
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (!c || xcb_connection_has_error(c)) {
    if (c) xcb_disconnect(c);
    return;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
  if (!it.rem) {
    xcb_disconnect(c);
    return;
  }
  connection_ = c;
  root_ = it.data->root;
}

XConnection& SharedXConnection() {
  static XConnection connection;
  return connection;
}

XConnection::~XConnection() {
  if (connection_) xcb_disconnect(connection_);
}

}  // namespace orbelune
