/*
 * Checks how blits are clipped, copied and presented, and how a context's bounds grow with what is
 * drawn. Where positions matter the source pixels are numbered, so a copied value tells where it
 * came from, while green marks destination pixels left untouched. A recording window stands in for
 * pixels when the target is a window.
 */
#include <gtest/gtest.h>

#include <climits>

#include "gdi/gdi_picture.h"

namespace orbelune {
namespace {
using test::GdiPicture;

// A window that records what reaches it.
struct RecordingWindow : PresentTarget {
  struct Call {
    int x, y, width, height;
    std::uint32_t first;
  };
  std::vector<Call> calls;
  int regions = 0;
  void Present(const std::uint32_t* pixels, int, int x, int y, int width, int height) override {
    calls.push_back({x, y, width, height, pixels[0]});
  }
  // Hands the frame on to the base class, since `calls` is filled only by Present.
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                     int count) override {
    ++regions;
    PresentTarget::PresentRegion(origin, stride, rects, count);
  }
};

// Pixel (x, y) gets y * 16 + x, so 0xFF000021 is column 1, row 2; beyond 16 columns values would
// repeat.
void Number(GdiPicture& p, int width, int height) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x);
}

TEST(BitBlt, CopiesClippedToDestinationAndSource) {
  GdiPicture src(4, 4), dest(6, 6);
  Number(src, 4, 4);
  // Asks for 5 x 5 from (1, 1): the source has only 3 x 3 there.
  ASSERT_NE(BitBlt(dest.dc(), 2, 2, 5, 5, src.dc(), 1, 1, SRCCOPY), 0);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 2 && y < 5;
      const std::uint32_t want =
          inside ? 0xFF000000u | static_cast<std::uint32_t>((y - 1) * 16 + (x - 1)) : test::kGreen;
      EXPECT_EQ(dest.At(x, y), want) << x << "," << y;
    }
  }
}

TEST(BitBlt, NegativePositionsClipOnBothSides) {
  GdiPicture src(4, 4), dest(4, 4);
  Number(src, 4, 4);
  // Two rows and one column fall off the top left: (0, 0) takes source (1, 2), and the source's
  // last pixel (3, 3) lands on (2, 1).
  BitBlt(dest.dc(), -1, -2, 4, 4, src.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(dest.At(0, 0), 0xFF000000u | (2 * 16 + 1));
  EXPECT_EQ(dest.At(2, 1), 0xFF000000u | (3 * 16 + 3));
  EXPECT_EQ(dest.At(3, 0), test::kGreen);
  EXPECT_EQ(dest.At(0, 2), test::kGreen);
}

TEST(BitBlt, BlacknessFillsIgnoringTheSource) {
  GdiPicture dest(4, 3);
  ASSERT_NE(BitBlt(dest.dc(), 1, 1, 10, 10, 0, 0, 0, BLACKNESS), 0);
  EXPECT_EQ(dest.Row(0), "....");
  EXPECT_EQ(dest.Row(1), ".###");
  EXPECT_EQ(dest.Row(2), ".###");
}

TEST(BitBlt, ZeroSizeOrFarAwayDrawsNothing) {
  GdiPicture src(4, 4, test::kWhite), dest(4, 4);
  EXPECT_NE(BitBlt(dest.dc(), 0, 0, 0, 4, src.dc(), 0, 0, SRCCOPY), 0);
  EXPECT_NE(BitBlt(dest.dc(), 0, 0, 4, 0, src.dc(), 0, 0, SRCCOPY), 0);
  // Position plus size does not fit an int here. Having nothing to draw still counts as success.
  EXPECT_NE(BitBlt(dest.dc(), INT_MAX, INT_MAX, INT_MAX, INT_MAX, src.dc(), 0, 0, SRCCOPY), 0);
  EXPECT_NE(BitBlt(dest.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, src.dc(), INT_MIN, 0, SRCCOPY), 0);
  EXPECT_NE(BitBlt(dest.dc(), 0, 0, 4, 4, src.dc(), 40000, -40000, SRCCOPY), 0);
  for (int y = 0; y < 4; ++y) EXPECT_EQ(dest.Row(y), "....");
}

TEST(BitBlt, OverlappingCopyWithinOnePicture) {
  GdiPicture p(4, 4);
  Number(p, 4, 4);
  // A plain copy from the top left would overwrite (1, 1) before reading it for (2, 2), and (3, 3)
  // would end as 0 instead of 34.
  BitBlt(p.dc(), 1, 1, 3, 3, p.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(p.At(3, 3), 0xFF000000u | (2 * 16 + 2));
  EXPECT_EQ(p.At(1, 1), 0xFF000000u | 0);
}

TEST(BitBlt, IntoAWindowPresentsTheClippedRectangle) {
  GdiPicture src(8, 8);
  Number(src, 8, 8);
  RecordingWindow window;
  const HDC dc = CreateWindowDC(window, 5, 5);
  // Columns 3 and 4 and rows 0 to 2 remain; the row cut off at the top moves the source start from
  // (1, 1) to (1, 2).
  ASSERT_NE(BitBlt(dc, 3, -1, 4, 4, src.dc(), 1, 1, SRCCOPY), 0);
  ASSERT_EQ(window.calls.size(), 1u);
  EXPECT_EQ(window.calls[0].x, 3);
  EXPECT_EQ(window.calls[0].y, 0);
  EXPECT_EQ(window.calls[0].width, 2);
  EXPECT_EQ(window.calls[0].height, 3);
  EXPECT_EQ(window.calls[0].first, 0xFF000000u | (2 * 16 + 1));
  EXPECT_EQ(BitBlt(src.dc(), 0, 0, 1, 1, dc, 0, 0, SRCCOPY), 0) << "a window is no source";
  DeleteDC(dc);
}

TEST(BitBltRegion, IntoAWindowIsOneFrameOfClippedRectangles) {
  GdiPicture src(8, 8);
  RecordingWindow window;
  const HDC dc = CreateWindowDC(window, 6, 6);
  const RECT rects[] = {{0, 0, 2, 2}, {4, 4, 9, 9}, {7, 7, 8, 8}};
  ASSERT_NE(BitBltRegion(dc, src.dc(), rects, 3), 0);
  EXPECT_EQ(window.regions, 1);
  ASSERT_EQ(window.calls.size(), 2u) << "the rectangle outside the window is dropped";
  EXPECT_EQ(window.calls[1].width, 2);
  EXPECT_EQ(window.calls[1].height, 2);
  DeleteDC(dc);
}

TEST(Bounds, AccumulateWhatCallsWrote) {
  GdiPicture p(10, 10);
  RECT r;
  SetBoundsRect(p.dc(), nullptr, DCB_ENABLE | DCB_RESET);
  EXPECT_EQ(GetBoundsRect(p.dc(), &r, 0), DCB_RESET);
  // Clipped, the ellipse covers columns and rows 8 and 9, the fill columns 0 and 1 of row 2. Their
  // union is (0, 2) to (10, 10), right and bottom exclusive.
  Ellipse(p.dc(), 8, 8, 12, 12);
  BitBlt(p.dc(), -3, 2, 5, 1, 0, 0, 0, BLACKNESS);
  EXPECT_EQ(GetBoundsRect(p.dc(), &r, DCB_RESET), DCB_SET);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right, 10);
  EXPECT_EQ(r.bottom, 10);
  EXPECT_EQ(GetBoundsRect(p.dc(), &r, 0), DCB_RESET);
}

}  // namespace
}  // namespace orbelune
