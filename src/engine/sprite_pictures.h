#pragma once
// The message's pictures of one run: the sprite strip, kept in a memory
// context of its own, and the table of where each text size lies in it. One
// engine's Make_DCs renders them; every other engine of the same run that
// draws the same message at the same sizes (the show's flight on each further
// monitor) shares them instead of rendering its own. They are put back and
// deleted with the last engine that holds them.
#include <array>
#include <cstdint>

#include "platform/gdi.h"

namespace orbelune {

struct SpriteCell {
  std::int32_t SrcX = 0;
  std::int32_t SrcY = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

using SpriteTable = std::array<SpriteCell, 37>;  // indices 1..36, the size in points

struct SpritePictures {
  SpritePictures(std::int16_t largest, HDC context, HBITMAP own, HBITMAP first,
                 const SpriteTable& cells)
      : maxTextSize(largest), dc(context), bitmap(own), oldBitmap(first), strip(cells) {}
  // The strip's release: its first bitmap back, then its own bitmap and the
  // context deleted. What failed to be made fails quietly here too.
  ~SpritePictures();
  SpritePictures(const SpritePictures&) = delete;
  SpritePictures& operator=(const SpritePictures&) = delete;

  const std::int16_t maxTextSize;  // the largest size rendered (cells maxTextSize .. 1)
  const HDC dc;
  const HBITMAP bitmap, oldBitmap;
  const SpriteTable strip;
};

}  // namespace orbelune
