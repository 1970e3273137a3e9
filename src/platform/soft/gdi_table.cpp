/*
 * Keeps every drawing object in a vector of slots and hands out handles made of slot index and
 * generation. Add reuses a freed slot before growing the vector, and Remove advances the
 * generation so that old handles stop matching. PictureOf turns a context into the pixels that
 * drawing calls work on.
 */
#include "platform/soft/gdi_table.h"

#include <algorithm>
#include <cstdlib>

namespace orbelune::soft {

void Bitmap::FreeDeleter::operator()(std::uint32_t* p) const { std::free(p); }

// Grows the rectangle to the union: (0, 0, 10, 10) plus (20, 5, 30, 8) gives (0, 0, 30, 10).
void Bounds::Add(int left, int top, int right, int bottom) {
  if (!enabled || left >= right || top >= bottom) return;
  if (empty) {
    rect = RECT{left, top, right, bottom};
    empty = false;
    return;
  }
  rect.left = std::min(rect.left, left);
  rect.top = std::min(rect.top, top);
  rect.right = std::max(rect.right, right);
  rect.bottom = std::max(rect.bottom, bottom);
}

Table::Table() {
  slots_.reserve(64);
  whiteBrush_ = Add(Brush{PixelOf(0x00FFFFFF), 0});
  blackPen_ = Add(Pen{});
  Bitmap one;
  one.pixels.reset(static_cast<std::uint32_t*>(std::calloc(1, sizeof(std::uint32_t))));
  one.width = one.height = 1;
  defaultBitmap_ = Add(std::move(one));
  live_ = 0;  // the stock objects above are not counted
}

bool Table::IsStock(HGDIOBJ handle) const {
  return handle != 0 && (handle == whiteBrush_ || handle == blackPen_ || handle == defaultBitmap_);
}

// May move the slots, so pointers from Find or Get must not be used after it.
HGDIOBJ Table::Add(Object object) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    // The last index allowed is 0xFFFFE, whose index + 1 still fits the 20 bits.
    if (slots_.size() >= kIndexMask) return 0;
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.used = true;
  slot.object = std::move(object);
  ++live_;
  // Index + 1 keeps every handle non-zero.
  return (slot.generation << kIndexBits) | (index + 1);
}

bool Table::Remove(HGDIOBJ handle) {
  if (!Find(handle) || IsStock(handle)) return false;
  const std::uint32_t index = (handle & kIndexMask) - 1;
  Slot& slot = slots_[index];
  slot.used = false;
  slot.object = Pen{};  // frees what the object owned
  // Runs from 1 to 4095 and then returns to 1, the most that 12 bits hold.
  slot.generation = slot.generation + 1 < kGenerationLimit ? slot.generation + 1 : 1;
  freeSlots_.push_back(index);
  --live_;
  return true;
}

Picture Table::PictureOf(const Context& dc) {
  if (dc.kind != Context::Kind::Memory) return dc.picture;
  Bitmap* bitmap = Get<Bitmap>(dc.bitmap);
  if (!bitmap) return {};
  // A lent picture is asked for its pixels on each call.
  std::uint32_t* pixels = bitmap->lent ? bitmap->lent->Writable() : bitmap->pixels.get();
  return Picture{pixels, bitmap->width, bitmap->height, bitmap->width};
}

}  // namespace orbelune::soft
