#pragma once
// A black window inside the Composite overlay window, held for it. The server
// draws the overlay over every ordinary window, and any client may ask for it
// and put windows of its own into it, which then cover the show; no request
// stacks a child of the root above them. Against that, and against a flood
// of new windows that would each be over the show until it is raised again,
// this cover stands where neither reaches: in the overlay, on top of its
// other children. The cost: while it stands the screen is black, the
// animation and the password dialog (a child of the root too) are under it;
// the lock holds, keys still reach the dialog.
#include <xcb/xcb.h>

#include <cstdint>

namespace orbelune {

class OverlayCover {
 public:
  OverlayCover(xcb_connection_t* c, xcb_window_t root, std::uint16_t width, std::uint16_t height);
  ~OverlayCover();  // the cover destroyed and the overlay let go
  OverlayCover(const OverlayCover&) = delete;
  OverlayCover& operator=(const OverlayCover&) = delete;

  // The overlay window, none where the server has no Composite extension.
  xcb_window_t overlay() const { return overlay_; }
  xcb_window_t id() const { return id_; }
  void Raise();

 private:
  xcb_connection_t* c_;
  xcb_window_t root_;
  xcb_window_t overlay_ = XCB_WINDOW_NONE;
  xcb_window_t id_ = XCB_WINDOW_NONE;
};

// The overlay window of `root` (the same window for every client, while it
// exists), found by holding it for a moment; none without Composite.
xcb_window_t FindOverlay(xcb_connection_t* c, xcb_window_t root);

}  // namespace orbelune
