#include "engine/frame_damage.h"

#include <algorithm>

#include "core/convert.h"

namespace orbelune {

void FrameDamage::Forget() {
  bufferKnown_ = false;
  screenKnown_ = false;
  inBuffer_.clear();
  onScreen_.clear();
  drawn_.clear();
}

void FrameDamage::Reserve(std::size_t objects) {
  // A frame draws each object once; the back buffer may also keep what an
  // abandoned frame drew, and a present lists old and new together.
  inBuffer_.reserve(2 * objects + 4);
  onScreen_.reserve(2 * objects + 4);
  drawn_.reserve(objects + 4);
  present_.reserve(4 * objects + 8);
}

void FrameDamage::ClearBackBuffer(HDC backBuffer, std::int32_t width, std::int32_t height,
                                  bool whole) {
  drawn_.clear();
  frameWidth_ = width;
  frameHeight_ = height;
  const std::int16_t w = ToInt16(width);
  const std::int16_t h = ToInt16(height);
  if (!bufferKnown_ || whole) {
    BitBlt(backBuffer, 0, 0, w, h, backBuffer, 0, 0, BLACKNESS);
  } else {
    for (const RECT& r : inBuffer_) {
      BitBlt(backBuffer, r.left, r.top, r.right - r.left, r.bottom - r.top, backBuffer, 0, 0,
             BLACKNESS);
    }
  }
  inBuffer_.clear();
  bufferKnown_ = true;
  SetBoundsRect(backBuffer, nullptr, DCB_ENABLE | DCB_RESET);
}

void FrameDamage::Record(HDC backBuffer) {
  RECT r;
  if (GetBoundsRect(backBuffer, &r, DCB_RESET) == DCB_SET) drawn_.push_back(r);
}

void FrameDamage::Record(HDC backBuffer, const RECT& within) {
  RECT r;
  if (GetBoundsRect(backBuffer, &r, DCB_RESET) != DCB_SET) return;
  const RECT part{std::max(r.left, within.left), std::max(r.top, within.top),
                  std::min(r.right, within.right), std::min(r.bottom, within.bottom)};
  if (part.left < part.right && part.top < part.bottom) drawn_.push_back(part);
}

void FrameDamage::AddClipped(std::vector<RECT>& to, const RECT& r, std::int32_t width,
                             std::int32_t height) {
  const RECT c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
               std::min(r.bottom, height)};
  if (c.left < c.right && c.top < c.bottom) to.push_back(c);
}

namespace {
std::int64_t Area(const RECT& r) {
  return std::int64_t{r.right - r.left} * (r.bottom - r.top);
}
}  // namespace

void FrameDamage::AddPairs(std::int32_t width, std::int32_t height) {
  // The lists are in drawing order, so entry k of both is mostly the same
  // object before and after its step: one rectangle around the two copies
  // fewer pixels than two that overlap.
  const std::size_t n = std::max(onScreen_.size(), inBuffer_.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (k >= onScreen_.size() || k >= inBuffer_.size()) {
      AddClipped(present_, k < onScreen_.size() ? onScreen_[k] : inBuffer_[k], width, height);
      continue;
    }
    const RECT& a = onScreen_[k];
    const RECT& b = inBuffer_[k];
    const RECT both{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
    if (Area(both) <= Area(a) + Area(b)) {
      AddClipped(present_, both, width, height);
    } else {
      AddClipped(present_, a, width, height);
      AddClipped(present_, b, width, height);
    }
  }
}

void FrameDamage::EndFrame() {
  // Only the surface is ever cleared or shown, so only it is tracked.
  for (const RECT& r : drawn_) AddClipped(inBuffer_, r, frameWidth_, frameHeight_);
  drawn_.clear();
}

void FrameDamage::Abandon() { EndFrame(); }

void FrameDamage::Present(HDC window, HDC backBuffer, std::int32_t width, std::int32_t height,
                          bool whole) {
  EndFrame();
  const std::int16_t w = ToInt16(width);
  const std::int16_t h = ToInt16(height);
  present_.clear();
  if (!screenKnown_ || whole || w != screenWidth_ || h != screenHeight_) {
    present_.push_back(RECT{0, 0, w, h});
  } else {
    AddPairs(w, h);
  }
  onScreen_.clear();
  for (const RECT& r : inBuffer_) AddClipped(onScreen_, r, w, h);
  screenKnown_ = true;
  screenWidth_ = w;
  screenHeight_ = h;
  // Presenting may run window handlers (it waits for the display), so it
  // comes last.
  if (BitBltRegion(window, backBuffer, present_.data(), static_cast<int>(present_.size())) == 0) {
    screenKnown_ = false;
  }
}

}  // namespace orbelune
