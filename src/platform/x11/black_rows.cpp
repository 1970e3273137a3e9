/*
 * Splits a frame's rectangles into full-width bands of black rows, which are appended to `fills`,
 * and the rest, which stays in `frame`.
 */
#include "platform/x11/black_rows.h"

#include <cstring>

namespace orbelune {

bool BlackRows::IsBlack(const std::uint32_t* row, int width) {
  // The black comparison row is rebuilt only when the width changes.
  if (blackRow_.size() != static_cast<std::size_t>(width)) blackRow_.assign(width, kPictureBlack);
  return std::memcmp(row, blackRow_.data(), blackRow_.size() * sizeof(std::uint32_t)) == 0;
}

void BlackRows::Split(std::vector<xcb_rectangle_t>& frame, const std::uint32_t* pixels, int width,
                      std::vector<xcb_rectangle_t>& fills) {
  kept_.clear();
  for (const xcb_rectangle_t& r : frame) {
    // Only full-width rectangles are split; others are kept whole.
    if (r.x != 0 || r.width != width) {
      kept_.push_back(r);
      continue;
    }
    const int bottom = r.y + r.height;
    // Each pass takes the longest run of one kind: with rows 0 and 1 black and 2 to 4 not, `fills`
    // gets 2 rows from 0 and `kept_` 3 rows from 2.
    for (int top = r.y; top < bottom;) {
      const bool black = IsBlack(pixels + static_cast<std::ptrdiff_t>(top) * width, width);
      int end = top + 1;
      while (end < bottom &&
             IsBlack(pixels + static_cast<std::ptrdiff_t>(end) * width, width) == black)
        ++end;
      (black ? fills : kept_)
          .push_back({0, static_cast<std::int16_t>(top), r.width, static_cast<std::uint16_t>(end - top)});
      top = end;
    }
  }
  frame.swap(kept_);
}

}  // namespace orbelune
