#pragma once
// Any client may redirect any window (the Composite extension's
// RedirectWindow, "manual"): the server then draws the window's pixels into
// a picture only that client sees, and shows the screen under it, the
// desktop, in its place. No request undoes another client's redirection, and
// the server sends no event for it, so the window is asked. A window that a
// compositing manager draws is redirected as a matter of course (and then
// no other client can redirect it manually); a manager that has stepped
// aside for a full-screen window (picom's unredir-if-possible) holds none,
// and another client's manual redirection keeps the window off the screen
// as it would without a manager.
#include <xcb/xcb.h>

#include <memory>

namespace orbelune {

class CompositorProbe;

class RedirectCheck {
 public:
  RedirectCheck(xcb_connection_t* c, int screen);
  ~RedirectCheck();
  RedirectCheck(const RedirectCheck&) = delete;
  RedirectCheck& operator=(const RedirectCheck&) = delete;

  // Whether another client keeps `window` off the screen. A redirection
  // that only lets the server draw the window as usual ("automatic") is
  // none; finding that out takes the manual redirection for a moment.
  bool KeptOff(xcb_window_t window);

 private:
  bool ManagerDraws();
  bool ManagerRuns();
  bool Redirected(xcb_window_t window);
  bool RedirectedManually(xcb_window_t window);

  xcb_connection_t* c_;
  bool usable_ = false;  // the server has Composite 0.2 or later
  xcb_atom_t managerSelection_ = XCB_ATOM_NONE;  // _NET_WM_CM_S<screen>
  std::unique_ptr<CompositorProbe> probe_;
};

}  // namespace orbelune
