/*
 * Pairs a pixel buffer with a context that draws straight into it, so tests can call the drawing
 * functions and then read single pixels or whole rows as text.
 */
#pragma once
// A picture owned by a test, drawn into through a pixel context.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace orbelune::test {

inline constexpr std::uint32_t kBlack = 0xFF000000u;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr std::uint32_t kGreen = 0xFF00FF00u;

class GdiPicture {
 public:
  GdiPicture(int width, int height, std::uint32_t fill = kGreen)
      : width_(width), pixels_(static_cast<std::size_t>(width) * height, fill) {
    dc_ = CreatePixelsDC(pixels_.data(), width, height, width);
  }
  // The context goes first, while the pixels it points to still exist.
  ~GdiPicture() { DeleteDC(dc_); }
  // A copy would share the context: it would draw into the other picture's pixels and be deleted
  // twice.
  GdiPicture(const GdiPicture&) = delete;
  GdiPicture& operator=(const GdiPicture&) = delete;

  HDC dc() const { return dc_; }
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  std::uint32_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // One character a pixel: '.' for `background`, '#' black, 'o' white, '?' else.
  std::string Row(int y, std::uint32_t background = kGreen) const {
    std::string row;
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t p = At(x, y);
      // The background is compared first, so a black or white background shows as '.'.
      row += p == background ? '.' : p == kBlack ? '#' : p == kWhite ? 'o' : '?';
    }
    return row;
  }

 private:
  int width_;
  std::vector<std::uint32_t> pixels_;
  HDC dc_ = 0;
};

}  // namespace orbelune::test
