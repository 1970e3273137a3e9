#pragma once
// Whether a compositing manager draws the root's children at this moment. A
// manager redirects them all (RedirectSubwindows, manually) while it draws,
// which reaches every child the root gets later too; one that steps aside
// for a full-screen window on top (picom's unredir-if-possible) lets them
// go again, though it still owns its selection _NET_WM_CM_Sn. Only one
// client may redirect a window manually, so a window of our own, made for
// the question and never mapped, answers it: another client holds it
// manually only while a manager's redirection covers the root's children.
#include <xcb/xcb.h>

namespace orbelune {

class CompositorProbe {
 public:
  CompositorProbe(xcb_connection_t* c, xcb_window_t root);
  ~CompositorProbe();
  CompositorProbe(const CompositorProbe&) = delete;
  CompositorProbe& operator=(const CompositorProbe&) = delete;

  // Whether the probe window is redirected manually by another client (a
  // reply waited for; the probe is let go again at once when it was free).
  bool RedirectedByAnother();

 private:
  xcb_connection_t* c_;
  xcb_window_t probe_;
};

}  // namespace orbelune
