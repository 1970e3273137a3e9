#pragma once
// Which windows the full-screen show puts over the monitors: one a monitor,
// each with its own flight centred on it, except where a monitor already
// shows part of another one's picture (a mirror of the same or a smaller
// size). The area that shows the primary monitor leads: the show window,
// whose caption, grab and password dialog belong to the primary, covers it.
#include <cstddef>
#include <vector>

#include "platform/rect.h"

namespace orbelune {

struct Monitor {
  int desktop = 0;  // the X screen it belongs to; monitors of different ones never overlap
  RECT rect;        // device pixels on its desktop
  bool primary = false;
};

struct ShowArea {
  std::size_t monitor = 0;  // the monitor whose rectangle the area covers
  int desktop = 0;
  RECT rect;
  bool flies = false;  // room for a flight; otherwise the area stays black
};

bool SameArea(const ShowArea& a, const ShowArea& b);

// The areas for `monitors`, the lead first, the rest in the monitors' order.
// Empty rectangles are left out; of two equal ones the primary (else the
// first) is kept. Without a primary the first area leads.
std::vector<ShowArea> ShowAreas(const std::vector<Monitor>& monitors);

// What a change of monitors during the show does: which areas of `before`
// keep their window and flight as they are, and which areas of `after` need
// a fresh one. Index 0 is the lead on both sides: the show window stays
// where it is only when the lead area is the same.
struct AreaChanges {
  std::vector<bool> keep;   // one per area of `before`
  std::vector<bool> fresh;  // one per area of `after`
};
AreaChanges FollowAreas(const std::vector<ShowArea>& before, const std::vector<ShowArea>& after);

}  // namespace orbelune
