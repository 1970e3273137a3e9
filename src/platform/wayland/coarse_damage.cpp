/*
 * Turns a long list of changed rectangles into a bounded one by marking grid tiles and reading the
 * marks back as runs. CoarseDamage has Touched fill a Grid, walks it row by row, and falls back to
 * Box when the runs are still too many. Nothing is kept between calls.
 */
#include "platform/wayland/coarse_damage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace orbelune {
namespace {

constexpr int kTile = 32;               // pixels a side
constexpr std::size_t kExact = 16;      // up to this many: as they are
constexpr std::size_t kMost = 96;       // more runs than this: one box

struct Grid {
  int columns, rows;
  std::vector<std::uint8_t> touched;
  bool At(int column, int row) const { return touched[static_cast<std::size_t>(row) * columns + column] != 0; }
};

Grid Touched(const std::vector<RECT>& rects, int width, int height) {
  // Rounded up so that a partial tile at the edge has a place: 100 pixels give (100 + 31) / 32 = 4
  // columns.
  Grid grid{(width + kTile - 1) / kTile, (height + kTile - 1) / kTile, {}};
  grid.touched.assign(static_cast<std::size_t>(grid.columns) * grid.rows, 0);
  for (const RECT& r : rects) {
    const int left = std::clamp(r.left, 0, width), right = std::clamp(r.right, 0, width);
    const int top = std::clamp(r.top, 0, height), bottom = std::clamp(r.bottom, 0, height);
    if (right <= left || bottom <= top) continue;
    // Right and bottom are exclusive, hence the - 1: a rectangle from 30 to 64 touches tiles 0 and
    // 1, while 64 / 32 would mark tile 2 as well.
    for (int row = top / kTile; row <= (bottom - 1) / kTile; ++row)
      std::fill_n(grid.touched.begin() + static_cast<std::ptrdiff_t>(row) * grid.columns + left / kTile,
                  (right - 1) / kTile - left / kTile + 1, 1);
  }
  return grid;
}

RECT Box(const std::vector<RECT>& rects) {
  RECT box = rects.front();
  for (const RECT& r : rects) {
    box.left = std::min(box.left, r.left);
    box.top = std::min(box.top, r.top);
    box.right = std::max(box.right, r.right);
    box.bottom = std::max(box.bottom, r.bottom);
  }
  return box;
}

}  // namespace

std::vector<RECT> CoarseDamage(const std::vector<RECT>& rects, int width, int height) {
  // These go back unclipped, empty ones included; only the tiled result below is cut to the
  // surface.
  if (rects.size() <= kExact || width <= 0 || height <= 0) return rects;
  const Grid grid = Touched(rects, width, height);
  std::vector<RECT> runs;
  std::vector<std::size_t> above, here;  // the runs of the row above, and of this one
  for (int row = 0; row < grid.rows; ++row) {
    here.clear();
    for (int column = 0; column < grid.columns;) {
      if (!grid.At(column, row)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < grid.columns && grid.At(column, row)) ++column;
      const RECT run{first * kTile, row * kTile, std::min(column * kTile, width),
                     std::min((row + 1) * kTile, height)};
      // Only runs that reached the row directly above are candidates, so joining leaves no gap.
      // They are held as indices because runs may reallocate as it grows.
      const auto same = std::find_if(above.begin(), above.end(), [&](std::size_t i) {
        return runs[i].left == run.left && runs[i].right == run.right;
      });
      if (same != above.end()) {
        runs[*same].bottom = run.bottom;
        here.push_back(*same);
      } else {
        here.push_back(runs.size());
        runs.push_back(run);
      }
    }
    above.swap(here);
  }
  if (runs.size() > kMost) return {Box(runs)};
  return runs;
}

}  // namespace orbelune
