#pragma once
// What a window manager adds around one of our top-level windows: its frame
// and caption, in pixels a side.
#include <optional>

#include "platform/window_handle.h"

namespace orbelune {

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// The frame the window manager draws, or will draw once the window is
// mapped, around `window`; nothing where no manager says (none runs, or it
// does not tell before mapping), and the window is then its own outer frame.
std::optional<FrameExtents> FrameExtentsOf(HWND window);

}  // namespace orbelune
