#pragma once
// A picture in which every pixel differs from its neighbours, and the window
// contents it should give.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/user.h"

namespace orbelune::test {

inline std::uint32_t PatternPixel(int x, int y) {
  return 0xFF000000u | static_cast<std::uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF);
}

struct Pattern {
  int width, height;
  std::vector<std::uint32_t> pixels;
  Pattern(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = PatternPixel(x, y);
  }
};

// The window after the rectangles of the pattern were shown on a window of
// `outside` colour (0x00RRGGBB, as read back).
inline std::vector<std::uint32_t> Expected(int width, int height, const std::vector<RECT>& shown,
                                           std::uint32_t outside) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, outside);
  for (const RECT& r : shown)
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        pixels[static_cast<std::size_t>(y) * width + x] = PatternPixel(x, y) & 0xFFFFFF;
  return pixels;
}

// The first pixel where two pictures differ, as "x,y", or "" when none does.
inline std::string FirstDifference(const std::vector<std::uint32_t>& a,
                                   const std::vector<std::uint32_t>& b, int width) {
  if (a.size() != b.size()) return "sizes differ";
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return std::to_string(i % width) + "," + std::to_string(i / width);
  return "";
}

}  // namespace orbelune::test
