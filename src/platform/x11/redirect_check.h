#pragma once
// Any client may redirect any window (the Composite extension's
// RedirectWindow, "manual"): the server then draws the window's pixels into
// a picture only that client sees, and shows the screen under it, the
// desktop, in its place. No request undoes another client's redirection, and
// the server sends no event for it, so the window is asked: a window that a
// compositing manager draws is redirected as a matter of course (and then
// no other client can redirect it manually); without one, a window that is
// redirected manually is one that another program keeps off the screen.
#include <xcb/xcb.h>

namespace orbelune {

class RedirectCheck {
 public:
  RedirectCheck(xcb_connection_t* c, int screen);

  // Whether another client keeps `window` off the screen. A redirection
  // that only lets the server draw the window as usual ("automatic") is
  // none; finding that out takes the manual redirection for a moment.
  bool KeptOff(xcb_window_t window);

 private:
  bool Composited();
  bool Redirected(xcb_window_t window);
  bool RedirectedManually(xcb_window_t window);

  xcb_connection_t* c_;
  bool usable_ = false;  // the server has Composite 0.2 or later
  xcb_atom_t managerSelection_ = XCB_ATOM_NONE;  // _NET_WM_CM_S<screen>
};

}  // namespace orbelune
