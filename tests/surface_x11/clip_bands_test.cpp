/*
 * Checks BandedCover by the properties its result must have, not by exact rectangles. BandingFault
 * checks the order of the rectangles, and Mask paints input and cover into bitmaps that are
 * compared pixel by pixel. The first test runs small named layouts; the second measures how far
 * many rectangles shrink and how many extra pixels that costs.
 */
#include "platform/x11/clip_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace orbelune {
namespace {

using Rects = std::vector<xcb_rectangle_t>;

xcb_rectangle_t R(int x, int y, int w, int h) {
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
          static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h)};
}

// What the server demands of YX-banded rectangles; "" when they are.
std::string BandingFault(const Rects& rects) {
  // Comparing neighbours is enough, since the order carries over from each pair to the next.
  for (std::size_t i = 1; i < rects.size(); ++i) {
    const xcb_rectangle_t& a = rects[i - 1];
    const xcb_rectangle_t& b = rects[i];
    const std::string at = " at " + std::to_string(i);
    if (b.y == a.y) {
      if (b.height != a.height) return "heights differ in a band" + at;
      // Touching is allowed: after x 0 and width 5, the next may start at 5 but not at 4.
      if (b.x < a.x + a.width) return "overlap or out of order in a band" + at;
    } else if (b.y < a.y + a.height) {
      return "bands overlap or out of order" + at;
    }
  }
  return "";
}

// Does not clip, so the rectangles must lie within width by height. Overlapping pixels count once.
std::vector<bool> Mask(const Rects& rects, int width, int height) {
  std::vector<bool> m(static_cast<std::size_t>(width) * height, false);
  for (const xcb_rectangle_t& r : rects)
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) m[static_cast<std::size_t>(y) * width + x] = true;
  return m;
}

long Count(const std::vector<bool>& m) { return static_cast<long>(std::count(m.begin(), m.end(), true)); }

struct Case {
  const char* name;
  Rects rects;
};

TEST(BandedCover, CoversEveryRectangleInBandedOrder) {
  const std::vector<Case> cases = {
      {"nothing", {}},
      {"one", {R(5, 7, 10, 3)}},
      {"empty ones left out", {R(5, 7, 0, 3), R(1, 1, 4, 0), R(40, 40, 2, 2)}},
      {"overlapping", {R(0, 0, 50, 40), R(30, 20, 50, 40)}},
      {"across many bands", {R(3, 5, 7, 90)}},
      {"far apart in one band", {R(0, 0, 5, 5), R(200, 3, 5, 5), R(100, 1, 5, 5)}},
      {"out of order", {R(90, 90, 5, 5), R(0, 0, 5, 5), R(60, 2, 5, 70)}},
  };
  for (const Case& c : cases) {
    Rects cover;
    BandedCover(c.rects, cover);
    EXPECT_EQ(BandingFault(cover), "") << c.name;
    const auto want = Mask(c.rects, 300, 200), got = Mask(cover, 300, 200);
    // Checked one way only: the cover may hold extra pixels but must not miss a wanted one.
    for (std::size_t i = 0; i < want.size(); ++i)
      ASSERT_TRUE(!want[i] || got[i]) << c.name << ": pixel " << i % 300 << "," << i / 300;
    for (const xcb_rectangle_t& r : cover) EXPECT_GT(r.width * r.height, 0) << c.name;
  }
}

// A thousand small rectangles, as the largest show's stars: fewer
// rectangles, and not many more pixels.
TEST(BandedCover, ManySmallRectanglesBecomeFewAtLittleCost) {
  // The fixed seed gives the same sequence of numbers in every run.
  std::minstd_rand random(7);
  Rects rects;
  for (int i = 0; i < 1000; ++i) {
    const int size = 3 + static_cast<int>(random() % 13);
    // Sizes run from 3 to 15, so the right edge is at most 1899 + 15 = 1914 and the bottom 1059 +
    // 15 = 1074, inside the 1920 by 1080 masks.
    rects.push_back(R(static_cast<int>(random() % 1900), static_cast<int>(random() % 1060), size, size));
  }
  Rects cover;
  BandedCover(rects, cover);
  EXPECT_EQ(BandingFault(cover), "");
  // For 1000 rectangles the cover must have fewer than 900.
  EXPECT_LT(cover.size(), rects.size() * 9 / 10);
  EXPECT_LT(Count(Mask(cover, 1920, 1080)), 4 * Count(Mask(rects, 1920, 1080)));
}

}  // namespace
}  // namespace orbelune
