#include "platform/x11/clip_bands.h"

#include <algorithm>
#include <cstdint>

namespace orbelune {
namespace {

// The part of a rectangle inside one band.
struct Piece {
  int band, left, right, top, bottom;
};

// Kept between calls: a frame's cover allocates nothing.
std::vector<Piece>& Pieces() {
  static std::vector<Piece> pieces;
  return pieces;
}

int BandOf(int y) { return y >= 0 ? y / kBandRows : -((-y + kBandRows - 1) / kBandRows); }

void CutIntoBands(const std::vector<xcb_rectangle_t>& rects, std::vector<Piece>& pieces) {
  pieces.clear();
  for (const xcb_rectangle_t& r : rects) {
    if (r.width == 0 || r.height == 0) continue;
    const int top = r.y, bottom = r.y + r.height;
    for (int band = BandOf(top); band * kBandRows < bottom; ++band) {
      pieces.push_back({band, r.x, r.x + r.width, std::max(top, band * kBandRows),
                        std::min(bottom, (band + 1) * kBandRows)});
    }
  }
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return a.band != b.band ? a.band < b.band : a.left < b.left;
  });
}

// The spans of the pieces [first, last) of one band, as high as they reach.
void AddBand(const Piece* first, const Piece* last, std::vector<xcb_rectangle_t>& out) {
  int top = first->top, bottom = first->bottom;
  for (const Piece* p = first; p != last; ++p) {
    top = std::min(top, p->top);
    bottom = std::max(bottom, p->bottom);
  }
  auto add = [&](int left, int right) {
    out.push_back({static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                   static_cast<std::uint16_t>(right - left),
                   static_cast<std::uint16_t>(bottom - top)});
  };
  int left = first->left, right = first->right;
  for (const Piece* p = first + 1; p != last; ++p) {
    if (p->left <= right + kMergeGap) {
      right = std::max(right, p->right);
      continue;
    }
    add(left, right);
    left = p->left;
    right = p->right;
  }
  add(left, right);
}

}  // namespace

void BandedCover(const std::vector<xcb_rectangle_t>& rects, std::vector<xcb_rectangle_t>& out) {
  out.clear();
  std::vector<Piece>& pieces = Pieces();
  CutIntoBands(rects, pieces);
  const Piece* end = pieces.data() + pieces.size();
  for (const Piece* first = pieces.data(); first != end;) {
    const Piece* last = first;
    while (last != end && last->band == first->band) ++last;
    AddBand(first, last, out);
    first = last;
  }
}

}  // namespace orbelune
