#pragma once
// The damage a frame tells the compositor, in few rectangles. A frame of the
// show changes hundreds of small rectangles (every picture and star, where
// it was and where it is); told one by one, each is a request to send and,
// in the compositor, one more rectangle merged into its damage region and
// drawn on its own, which costs it far more than the pixels do. Few
// rectangles: told as they are. Many: the tiles of a grid that they touch,
// runs of tiles along each row, a run the same as the one above it joined
// to it; still too many: the box around them all. Every pixel of the given
// rectangles is inside what is told.
#include <vector>

#include "platform/rect.h"

namespace orbelune {

std::vector<RECT> CoarseDamage(const std::vector<RECT>& rects, int width, int height);

}  // namespace orbelune
