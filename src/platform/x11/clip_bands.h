#pragma once
// Clip rectangles the X server takes as they are. Rectangles in any order
// make the server sort and merge them into a region on every change of the
// clip, which for a frame of a thousand small rectangles costs more than
// copying their pixels. Rectangles in YX-banded order (bands from the top
// down; in a band the same top and height, left to right, none overlapping)
// are taken as given.
//
//   std::vector<xcb_rectangle_t> out;
//   BandedCover(frame, out);   // covers every rectangle of `frame`
//
// The cover is cut into bands of kBandRows rows; in each band, the parts of
// the rectangles become spans as high as the band's parts reach, and spans
// less than kMergeGap pixels apart become one. It covers a few pixels more
// than the rectangles, in far fewer rectangles.
#include <xcb/xcb.h>

#include <vector>

namespace orbelune {

inline constexpr int kBandRows = 16;
inline constexpr int kMergeGap = 32;

// Replaces `out` with a YX-banded cover of `rects` (empty ones are left out).
void BandedCover(const std::vector<xcb_rectangle_t>& rects, std::vector<xcb_rectangle_t>& out);

}  // namespace orbelune
