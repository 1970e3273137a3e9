/*
 * Checks how BlackRows::Split divides a frame: black rows of full-width rectangles move to a list
 * of fills, and what stays in the frame's list is to be copied. Each case pairs rectangles with a
 * 40x12 picture, and Text turns both resulting lists into strings, so their order counts too.
 */
#include "platform/x11/black_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbelune {
namespace {

constexpr int kWidth = 40, kHeight = 12;

// A black picture with something in the given rows at column `column`.
std::vector<std::uint32_t> Picture(const std::vector<int>& rows, int column = 39,
                                   std::uint32_t pixel = 0xFF102030u) {
  std::vector<std::uint32_t> pixels(kWidth * kHeight, kPictureBlack);
  // The default column, 39, is the last of a row, so a scan that stopped early would take the row
  // for black.
  for (int row : rows) pixels[static_cast<std::size_t>(row) * kWidth + column] = pixel;
  return pixels;
}

using Rects = std::vector<xcb_rectangle_t>;

std::string Text(const Rects& rects) {
  std::string s;
  for (const auto& r : rects)
    s += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height) + ";";
  return s;
}

struct Case {
  const char* what;
  Rects frame;
  std::vector<std::uint32_t> pixels;
  const char* copied;
  const char* filled;
};

TEST(BlackRows, FullWidthRectanglesLoseTheirBlackRowsToFills) {
  // Rows count from the top of the picture: with rows 0, 5, 6 and 11 drawn, the black runs are 1
  // to 4 and 7 to 10, two fills of four rows.
  const Case cases[] = {
      {"a black picture is filled whole", {{0, 0, kWidth, kHeight}}, Picture({}), "",
       "0,0 40x12;"},
      {"rows with something in them stay, runs of black go",
       {{0, 0, kWidth, kHeight}},
       Picture({0, 5, 6, 11}),
       "0,0 40x1;0,5 40x2;0,11 40x1;",
       "0,1 40x4;0,7 40x4;"},
      {"a pixel in the first column counts", {{0, 2, kWidth, 3}}, Picture({3}, 0), "0,3 40x1;",
       "0,2 40x1;0,4 40x1;"},
      {"black of another alpha is not the picture's black", {{0, 0, kWidth, 2}},
       Picture({1}, 20, 0x00000000u), "0,1 40x1;", "0,0 40x1;"},
      {"narrower rectangles are left as they are",
       {{1, 0, kWidth - 1, kHeight}, {0, 0, kWidth - 1, 3}},
       Picture({}),
       "1,0 39x12;0,0 39x3;",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Split changes the list it is given, so it gets a copy of the constant case.
    Rects frame = c.frame, fills;
    BlackRows black;
    black.Split(frame, c.pixels.data(), kWidth, fills);
    EXPECT_EQ(Text(frame), c.copied);
    EXPECT_EQ(Text(fills), c.filled);
  }
}

}  // namespace
}  // namespace orbelune
