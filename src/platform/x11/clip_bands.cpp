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
struct Scratch {
  std::vector<Piece> cut, sorted;
  std::vector<std::size_t> starts;  // where each band begins in `sorted`
  std::vector<std::size_t> next;    // where the next piece of each band goes
};
Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

int BandOf(int y) { return y >= 0 ? y / kBandRows : -((-y + kBandRows - 1) / kBandRows); }

// The pieces of every rectangle, in band order (a counting sort: there are
// few bands and many pieces), each band from left to right.
void CutIntoBands(const std::vector<xcb_rectangle_t>& rects, Scratch& s) {
  s.cut.clear();
  int firstBand = 0, lastBand = -1;
  for (const xcb_rectangle_t& r : rects) {
    if (r.width == 0 || r.height == 0) continue;
    const int top = r.y, bottom = r.y + r.height;
    for (int band = BandOf(top); band * kBandRows < bottom; ++band) {
      s.cut.push_back({band, r.x, r.x + r.width, std::max(top, band * kBandRows),
                       std::min(bottom, (band + 1) * kBandRows)});
      if (lastBand < firstBand) firstBand = lastBand = band;
      firstBand = std::min(firstBand, band);
      lastBand = std::max(lastBand, band);
    }
  }
  s.starts.assign(static_cast<std::size_t>(std::max(lastBand - firstBand + 2, 1)), 0);
  for (const Piece& p : s.cut) ++s.starts[static_cast<std::size_t>(p.band - firstBand) + 1];
  for (std::size_t i = 1; i < s.starts.size(); ++i) s.starts[i] += s.starts[i - 1];
  s.sorted.resize(s.cut.size());
  s.next.assign(s.starts.begin(), s.starts.end() - 1);
  for (const Piece& p : s.cut) s.sorted[s.next[static_cast<std::size_t>(p.band - firstBand)]++] = p;
  for (std::size_t i = 0; i + 1 < s.starts.size(); ++i) {
    std::sort(s.sorted.begin() + static_cast<std::ptrdiff_t>(s.starts[i]),
              s.sorted.begin() + static_cast<std::ptrdiff_t>(s.starts[i + 1]),
              [](const Piece& a, const Piece& b) { return a.left < b.left; });
  }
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
  Scratch& s = TheScratch();
  CutIntoBands(rects, s);
  const Piece* end = s.sorted.data() + s.sorted.size();
  for (const Piece* first = s.sorted.data(); first != end;) {
    const Piece* last = first;
    while (last != end && last->band == first->band) ++last;
    AddBand(first, last, out);
    first = last;
  }
}

}  // namespace orbelune
