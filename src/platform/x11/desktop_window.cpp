/*
 * Hands out the shared connection's root window, or 0 without one.
 */
#include "platform/user.h"
#include "platform/x11/x_connection.h"

namespace orbelune {

HWND GetDesktopWindow() {
  XConnection& x = SharedXConnection();
  return x ? x.root() : 0;
}

}  // namespace orbelune
