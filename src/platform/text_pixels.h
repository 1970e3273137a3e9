#pragma once
// The platform's part of a TextCanvas: a store of opaque 32-bit pixels
// (0xFFRRGGBB in memory, our raster's format) and a font that measures and
// draws text into it, laid out at 96 dots an inch on every display.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi.h"

namespace orbelune {

struct TextFont {
  std::string face;  // empty: the platform's default face
  bool bold = false;
  bool italic = false;
  float points = 8.25f;
};

class TextPixels {
 public:
  TextPixels(int width, int height, std::uint32_t fill);
  ~TextPixels();
  TextPixels(const TextPixels&) = delete;
  TextPixels& operator=(const TextPixels&) = delete;

  // A new size that keeps the content; new area `fill`.
  void Resize(int width, int height, std::uint32_t fill);
  void Fill(std::uint32_t pixel);
  std::uint32_t* Bits();
  const std::uint32_t* Bits() const;
  int Stride() const;  // in pixels
  int Width() const;
  int Height() const;

  // Raises 380 for a font the platform cannot make.
  void SetFont(const TextFont& font);
  float TextWidth(const std::string& text) const;
  float LineHeight() const;
  // The text with the top-left corner of its line at (x, y), glyph edges
  // smoothed, the pixels around the glyphs left alone.
  void Draw(const std::string& text, float x, float y, COLORREF colour);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelune
