#pragma once
// Whole rows of black in a frame's rectangles. A rectangle as wide as the
// picture (a fresh picture shown on an expose, the first frame of a run) is
// mostly black, and the server fills black rows without reading any pixel,
// where a copy would have it read every one of them from the memory it
// shares with us (and fault in every page of that memory on first use).
//
//   BlackRows black;
//   black.Split(frame, pixels, width, fills);  // frame keeps what must be copied
//
// Only rectangles that span the whole width are split; the others, a frame's
// usual small ones, are left as they are and cost nothing to look at.
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "platform/x11/picture_memory.h"

namespace orbelune {

class BlackRows {
 public:
  // Moves the runs of rows of `frame`'s full-width rectangles that hold only
  // kPictureBlack (a fill must write it so, to leave the same words as a copy
  // would) into `fills` (appended); the other runs stay in `frame`.
  // `pixels` is the picture, `width` words a row.
  void Split(std::vector<xcb_rectangle_t>& frame, const std::uint32_t* pixels, int width,
             std::vector<xcb_rectangle_t>& fills);

 private:
  bool IsBlack(const std::uint32_t* row, int width);

  std::vector<std::uint32_t> blackRow_;  // compared with, a whole row at a time
  std::vector<xcb_rectangle_t> kept_;    // scratch: the rectangles that stay
};

}  // namespace orbelune
