/*
 * Finds the smallest box around the non-black pixels of a sprite cell and remembers it for each
 * size. InkOf copies the cell into a pixel array and scans it row by row. SpriteInk::Of repeats
 * that scan only when the size is not yet known or its cell differs from the one measured, so new
 * pixels under an unchanged cell go unnoticed until Forget.
 */
#include "engine/sprite_ink.h"

#include <algorithm>
#include <vector>

namespace orbelune {
namespace {

constexpr std::uint32_t kClearBlack = 0xFF000000u;  // what BLACKNESS writes

bool SameCell(const SpriteCell& a, const SpriteCell& b) {
  return a.SrcX == b.SrcX && a.SrcY == b.SrcY && a.Width == b.Width && a.Height == b.Height;
}

}  // namespace

InkBox InkOf(HDC strip, const SpriteCell& cell) {
  InkBox box;
  if (cell.Width <= 0 || cell.Height <= 0) return box;
  const int w = cell.Width, h = cell.Height;
  // Pixels the copy does not reach (the strip ends) stay black here, as the
  // frame's copy leaves them out too.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                                    kClearBlack);
  const HDC copy = CreatePixelsDC(pixels.data(), w, h, w);
  BitBlt(copy, 0, 0, w, h, strip, cell.SrcX, cell.SrcY, SRCCOPY);
  DeleteDC(copy);
  // Left and top start at the far edges for the first inked row to pull in; if none does, right
  // stays 0 and the box is emptied below.
  box.left = w;
  box.top = h;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * w;
    const std::uint32_t* first =
        std::find_if(row, row + w, [](std::uint32_t p) { return p != kClearBlack; });
    if (first == row + w) continue;
    // The base of the reverse search lies one past the last inked pixel, so right is exclusive:
    // ink in columns 3 to 7 gives 3 and 8.
    const std::uint32_t* last =
        std::find_if(std::make_reverse_iterator(row + w), std::make_reverse_iterator(row),
                     [](std::uint32_t p) { return p != kClearBlack; })
            .base();
    box.left = std::min(box.left, static_cast<std::int32_t>(first - row));
    box.right = std::max(box.right, static_cast<std::int32_t>(last - row));
    box.top = std::min(box.top, y);
    box.bottom = y + 1;
  }
  if (box.right <= box.left) box = InkBox{};
  return box;
}

const InkBox& SpriteInk::Of(HDC strip, const SpriteTable& table, std::size_t size) {
  if (size >= table.size()) {
    constexpr std::int32_t kFar = 1 << 20;  // beyond any rectangle a cell is drawn in
    whole_ = InkBox{-kFar, -kFar, kFar, kFar};
    return whole_;
  }
  if (!known_[size] || !SameCell(cells_[size], table[size])) {
    cells_[size] = table[size];
    ink_[size] = InkOf(strip, table[size]);
    known_[size] = true;
  }
  return ink_[size];
}

}  // namespace orbelune
