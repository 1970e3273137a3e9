#pragma once
// A plain black window over one of the show's windows, for while another
// program keeps that window's own pixels off the screen: the desktop stays
// hidden and the lock holds (input is the grab's), though the animation
// cannot be seen meanwhile. Made on the guard's connection, whose requests
// stack it in order with the show's windows and their dialogs.
#include <xcb/xcb.h>

#include <cstdint>

namespace orbelune {

class BlackCover {
 public:
  // On top, or right under `under` where that is given (and still there).
  BlackCover(xcb_connection_t* c, xcb_window_t root, std::int16_t x, std::int16_t y,
             std::uint16_t width, std::uint16_t height, xcb_window_t under = XCB_WINDOW_NONE);
  ~BlackCover();
  BlackCover(const BlackCover&) = delete;
  BlackCover& operator=(const BlackCover&) = delete;

  xcb_window_t id() const { return id_; }

 private:
  xcb_connection_t* c_;
  xcb_window_t id_;
};

}  // namespace orbelune
