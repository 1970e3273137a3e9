/*
 * Draws ellipses into small green pictures and compares the pixels with the expected shape: a
 * black outline around a filled inside, within a box whose right and bottom edges are left out.
 * Odd boxes follow: swapped corners, no width, and coordinates far beyond the picture.
 */
#include <gtest/gtest.h>

#include <climits>

#include "gdi/gdi_picture.h"

namespace orbelune {
namespace {
using test::GdiPicture;

// Gathers the rows into one value, so that a failed comparison prints the whole shape.
std::vector<std::string> Rows(const GdiPicture& p, int height) {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) rows.push_back(p.Row(y));
  return rows;
}

TEST(Ellipse, FillsItsBoxWithoutRightAndBottomEdgeOutlinedByThePen) {
  GdiPicture p(7, 7);
  ASSERT_NE(Ellipse(p.dc(), 1, 1, 6, 6), 0);
  EXPECT_EQ(Rows(p, 7), (std::vector<std::string>{
                            ".......",
                            "..###..",
                            ".#ooo#.",
                            ".#ooo#.",
                            ".#ooo#.",
                            "..###..",
                            ".......",
                        }));
}

TEST(Ellipse, SmallestStarIsARingAroundOneWhitePixel) {
  GdiPicture p(5, 5);
  // The box from 1 to 4 holds 3 x 3 pixels, which leaves only (2, 2) for the brush.
  Ellipse(p.dc(), 1, 1, 4, 4);
  EXPECT_EQ(Rows(p, 5), (std::vector<std::string>{".....", ".###.", ".#o#.", ".###.", "....."}));
}

TEST(Ellipse, LargerCircleIsSymmetricAndTouchesEveryEdgeOfItsBox) {
  GdiPicture p(17, 17);
  Ellipse(p.dc(), 1, 1, 16, 16);  // a star of the largest diameter, 15
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 17; ++x) {
      // The box covers columns and rows 1 to 15, so its centre is 8 and the mirror of x is 16 - x:
      // column 1 pairs with column 15.
      EXPECT_EQ(p.At(x, y), p.At(16 - x, y)) << x << "," << y;
      EXPECT_EQ(p.At(x, y), p.At(x, 16 - y)) << x << "," << y;
      EXPECT_EQ(p.At(x, y), p.At(y, x)) << x << "," << y;
    }
  }
  EXPECT_EQ(p.Row(0), ".................");
  EXPECT_EQ(p.Row(1), "......#####......");
  EXPECT_EQ(p.At(8, 8), test::kWhite);
  EXPECT_EQ(p.At(1, 8), test::kBlack);   // left edge of the box
  EXPECT_EQ(p.At(15, 8), test::kBlack);  // last column inside the box
  EXPECT_EQ(p.At(16, 8), test::kGreen);  // the right edge itself stays out
  // Every outline pixel has a white or outline neighbour towards the centre:
  // the ring has no gap through which the background shows.
  for (int y = 2; y < 15; ++y) {
    EXPECT_EQ(p.Row(y).find(".o"), std::string::npos) << y;
    EXPECT_EQ(p.Row(y).find("o."), std::string::npos) << y;
  }
}

TEST(Ellipse, SwappedCornersDrawTheSameBox) {
  GdiPicture a(8, 8), b(8, 8);
  Ellipse(a.dc(), 1, 2, 7, 6);
  Ellipse(b.dc(), 7, 6, 1, 2);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(a.Row(y), b.Row(y));
}

TEST(Ellipse, EmptyBoxDrawsNothing) {
  GdiPicture p(4, 4);
  // Left equals right, so the box has no columns; the call still reports success.
  EXPECT_NE(Ellipse(p.dc(), 2, 1, 2, 3), 0);
  for (int y = 0; y < 4; ++y) EXPECT_EQ(p.Row(y), "....");
}

TEST(Ellipse, UsesTheSelectedBrush) {
  GdiPicture p(5, 5);
  // A brush colour has red in its lowest byte, a picture pixel has it above green and blue, so
  // 0x000000FF is drawn as 0xFFFF0000.
  const HBRUSH red = CreateSolidBrush(0x000000FF);
  const HGDIOBJ old = SelectObject(p.dc(), red);
  Ellipse(p.dc(), 1, 1, 4, 4);
  EXPECT_EQ(p.At(2, 2), 0xFFFF0000u);
  EXPECT_EQ(p.At(1, 2), test::kBlack);
  EXPECT_EQ(DeleteObject(red), 0) << "a selected brush must not be deleted";
  EXPECT_EQ(SelectObject(p.dc(), old), red);
  EXPECT_EQ(DeleteObject(red), 1);
}

TEST(Ellipse, FarOutsideThePictureIsClippedWithoutHarm) {
  GdiPicture p(6, 6);
  // The width of this box, INT_MAX - INT_MIN, does not fit an int.
  EXPECT_NE(Ellipse(p.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX), 0);
  EXPECT_NE(Ellipse(p.dc(), -100000, 3, 100000, 30000), 0);
  EXPECT_NE(Ellipse(p.dc(), 30000, 30000, 32767, 32767), 0);
  // Columns and rows -3 to 2 are covered, so the picture shows the lower right quarter, with its
  // outline at column 2 in row 0.
  EXPECT_NE(Ellipse(p.dc(), -3, -3, 3, 3), 0);
  EXPECT_EQ(p.At(0, 0), test::kWhite);  // the quarter of a disc that shows
  EXPECT_EQ(p.At(2, 0), test::kBlack);
}

}  // namespace
}  // namespace orbelune
