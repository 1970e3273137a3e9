#pragma once
// The one pointer that every window of the program shows: blank while the
// cursor display count is below 0, else the screen pointer (an hourglass or
// each window's own pointer). Realised as Qt's application-wide override
// cursor, which covers windows created later too.
#include "platform/pointer.h"

namespace orbelune {

struct PointerState {
  PointerShape screen = PointerShape::Default;
  int displayCount = 0;  // ShowCursor's count
};

PointerState& ThePointerState();

// Puts the override cursor in line with the state.
void ApplyPointerState();

}  // namespace orbelune
