// The damage told to the compositor: every changed pixel inside it, in few
// rectangles, all on the surface.
#include "platform/wayland/coarse_damage.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace orbelune {
namespace {

constexpr int kWidth = 640, kHeight = 360;

std::vector<RECT> Scattered(int count, int side, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> x(-side, kWidth), y(-side, kHeight);
  std::vector<RECT> rects;
  for (int i = 0; i < count; ++i) {
    const int left = x(random), top = y(random);
    rects.push_back(RECT{left, top, left + side, top + side});
  }
  return rects;
}

// A column of small rectangles, one above the other.
std::vector<RECT> Column(int count) {
  std::vector<RECT> rects;
  for (int i = 0; i < count; ++i) rects.push_back(RECT{100, 8 * i, 104, 8 * i + 4});
  return rects;
}

// Small rectangles on every other tile of the grid, shifted row by row: too
// many runs to tell one by one.
std::vector<RECT> Checkerboard() {
  std::vector<RECT> rects;
  for (int y = 0; y < kHeight; y += 32)
    for (int x = (y / 32) % 2 * 32; x < kWidth; x += 64) rects.push_back(RECT{x + 10, y + 10, x + 14, y + 14});
  return rects;
}

// The pixels of the surface that the rectangles cover.
std::vector<bool> Covered(const std::vector<RECT>& rects) {
  std::vector<bool> covered(kWidth * kHeight, false);
  for (const RECT& r : rects)
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, kHeight); ++y)
      for (int x = std::max(r.left, 0); x < std::min(r.right, kWidth); ++x) covered[y * kWidth + x] = true;
  return covered;
}

TEST(CoarseDamageTest, EveryChangedPixelIsToldInFewRectanglesOnTheSurface) {
  const struct {
    const char* name;
    std::vector<RECT> rects;
    std::size_t most;  // rectangles told at most
  } cases[] = {
      {"a few, as they are", Scattered(5, 20, 1), 5},
      {"a column of stars, one run", Column(40), 1},
      {"some stars and pictures", Scattered(60, 6, 2), 96},
      {"stars everywhere, one run", Scattered(3000, 3, 3), 1},
      {"too many runs, one box", Checkerboard(), 1},
      {"large pictures off the edges", Scattered(40, 300, 4), 96},
  };
  for (const auto& c : cases) {
    const std::vector<RECT> told = CoarseDamage(c.rects, kWidth, kHeight);
    EXPECT_LE(told.size(), c.most) << c.name;
    const std::vector<bool> changed = Covered(c.rects), damaged = Covered(told);
    std::size_t missed = 0;
    for (std::size_t i = 0; i < changed.size(); ++i) missed += changed[i] && !damaged[i];
    EXPECT_EQ(missed, 0u) << c.name << ": changed pixels not told";
    if (told.size() == c.rects.size()) continue;  // as they are
    for (const RECT& r : told) {
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= kWidth && r.bottom <= kHeight &&
                  r.left < r.right && r.top < r.bottom)
          << c.name;
    }
  }
}

}  // namespace
}  // namespace orbelune
