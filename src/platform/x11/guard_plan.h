#pragma once
// What the guard is to keep, as the interface's thread sees the toolkit's
// windows: the show's windows in their places (in the display's pixels) and
// the program's other visible windows (dialogs), which belong above them.
// The guard's thread keeps a copy; the interface sends a new one when
// anything in it changes.
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace orbelune {

struct GuardedPlace {
  xcb_window_t window = XCB_WINDOW_NONE;
  std::int16_t x = 0, y = 0;
  std::uint16_t width = 0, height = 0;
  bool marked = false;  // the window that owns the running show's marker
  bool operator==(const GuardedPlace&) const = default;
  bool SamePlace(const GuardedPlace& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

struct GuardPlan {
  std::vector<GuardedPlace> kept;
  std::vector<xcb_window_t> above;
  bool operator==(const GuardPlan&) const = default;
};

}  // namespace orbelune
