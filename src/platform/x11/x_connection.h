#pragma once
// A connection of our own to the X server for the window services that only
// the server can answer (windows of other programs, geometry, the window tree).
// Errors of such requests come back as replies, so a window that has vanished
// never reaches the user as an X error.
#include <xcb/xcb.h>

#include <cstdint>

namespace orbelune {

class XConnection {
 public:
  XConnection();
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  // False when there is no display, or X11 is left alone.
  explicit operator bool() const { return connection_ != nullptr; }
  xcb_connection_t* get() const { return connection_; }
  xcb_window_t root() const { return root_; }

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
};

// Whether the window services may talk to the X11 display at all (see
// LeaveX11Alone in platform/linux/display.h).
struct X11Permission {
  bool leftAlone = false;
};
X11Permission& X11Use();

// The process's long-lived connection, opened on first use and kept to the end:
// services asked often (IsWindow before every frame) stay cheap, and no
// connection of ours is closed just before the toolkit or a service opens one
// (a server may reset a connection opened right after another was closed).
XConnection& SharedXConnection();

}  // namespace orbelune
