#pragma once
// Where a cell of the sprite strip holds anything but the black that a clear
// writes. A text image copies its whole cell into the back buffer, but
// outside this box it leaves the back buffer as black as a clear would: only
// the box needs presenting in its frame and clearing in the next. For the
// message's usual cells (line height and a twentieth more than the text's
// width) that is little more than half the cell.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/sprite_pictures.h"
#include "platform/gdi.h"

namespace orbelune {

struct InkBox {  // within the cell; empty when the cell is all black
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The box of `cell` of the strip in the context `strip` (empty for a
// context that cannot be read).
InkBox InkOf(HDC strip, const SpriteCell& cell);

// The ink of every size, found the first time a size is drawn after
// Forget(), and again whenever that size's cell has changed.
class SpriteInk {
 public:
  void Forget() { known_.fill(false); }
  const InkBox& Of(HDC strip, const SpriteTable& table, std::size_t size);

 private:
  SpriteTable cells_{};
  std::array<InkBox, 37> ink_{};
  std::array<bool, 37> known_{};
  InkBox whole_;  // for a size outside the table: the cell as it is
};

}  // namespace orbelune
