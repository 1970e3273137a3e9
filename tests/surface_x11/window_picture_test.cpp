#include "platform/x11/window_picture.h"
#include "platform/x11/clip_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "surface_x11/test_pattern.h"
#include "support/foreign_display.h"

namespace orbelune {
namespace {

using Transfer = WindowPicture::Transfer;
constexpr std::uint32_t kWhite = 0xFFFFFF;

class WindowPictureTest : public ::testing::TestWithParam<Transfer> {};

// The pixels that a frame copies: the rectangles put, or for a copy from a
// pixmap their banded cover.
std::vector<RECT> Copied(std::vector<RECT> put, Transfer transfer) {
  if (transfer != Transfer::PixmapCopy) return put;
  std::vector<xcb_rectangle_t> rects, cover;
  for (const RECT& r : put)
    rects.push_back({static_cast<std::int16_t>(r.left), static_cast<std::int16_t>(r.top),
                     static_cast<std::uint16_t>(r.right - r.left),
                     static_cast<std::uint16_t>(r.bottom - r.top)});
  BandedCover(rects, cover);
  put.clear();
  for (const xcb_rectangle_t& c : cover) put.push_back({c.x, c.y, c.x + c.width, c.y + c.height});
  return put;
}

// Rectangles put from the picture reach the window pixel for pixel, and
// nothing else but what their cover copies along: the rest keeps the
// window's white background.
TEST_P(WindowPictureTest, PutRectanglesReachTheWindowPixelForPixel) {
  test::ForeignDisplay x;
  const int w = 300, h = 200;
  const xcb_window_t window = x.CreateWindow(w, h, 0, 0);
  auto picture = WindowPicture::Create(x.get(), window, w, h, GetParam());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Transfers(), GetParam());  // the test's server offers them all

  const test::Pattern pattern(w, h);
  std::memcpy(picture->Pixels(), pattern.pixels.data(), pattern.pixels.size() * 4);
  const std::vector<RECT> shown = {{0, 0, 1, 1}, {10, 20, 150, 21}, {299, 0, 300, 200},
                                   {40, 60, 140, 180}, {120, 100, 260, 140}};
  for (const RECT& r : shown) picture->Put(r.left, r.top, r.right - r.left, r.bottom - r.top);
  picture->Put(-50, 150, 60, 100);  // clipped to the picture: x 0..10, y 150..200
  picture->Flush();
  x.Sync();

  std::vector<RECT> expected = shown;
  expected.push_back({0, 150, 10, 200});
  const auto want = test::Expected(w, h, Copied(expected, GetParam()), kWhite);
  EXPECT_EQ(test::FirstDifference(x.Pixels(window, w, h), want, w), "");
  x.Destroy(window);
}

// A new size keeps what both sizes cover; the new part is black.
TEST_P(WindowPictureTest, ResizeKeepsTheCommonPartAndBlackensTheRest) {
  test::ForeignDisplay x;
  const xcb_window_t window = x.CreateWindow(160, 120, 0, 0);
  auto picture = WindowPicture::Create(x.get(), window, 100, 80, GetParam());
  ASSERT_NE(picture, nullptr);
  const test::Pattern pattern(100, 80);
  std::memcpy(picture->Pixels(), pattern.pixels.data(), pattern.pixels.size() * 4);
  picture->Resize(160, 60);
  ASSERT_EQ(picture->Width(), 160);
  ASSERT_EQ(picture->Height(), 60);
  picture->Put(0, 0, 160, 60);
  picture->Flush();
  x.Sync();

  auto want = test::Expected(160, 120, {{0, 0, 100, 60}}, kWhite);
  for (int y = 0; y < 60; ++y)
    for (int col = 100; col < 160; ++col) want[static_cast<std::size_t>(y) * 160 + col] = 0;
  EXPECT_EQ(test::FirstDifference(x.Pixels(window, 160, 120), want, 160), "");
  x.Destroy(window);
}

// A picture mostly black, shown whole on a white window: its black rows are
// filled by the server, the others copied, and the window shows it exactly.
TEST_P(WindowPictureTest, AWholePictureMostlyBlackReachesTheWindowExactly) {
  test::ForeignDisplay x;
  const int w = 120, h = 90;
  const xcb_window_t window = x.CreateWindow(w, h, 0, 0);
  auto picture = WindowPicture::Create(x.get(), window, w, h, GetParam());
  ASSERT_NE(picture, nullptr);
  const test::Pattern pattern(w, h);
  std::uint32_t* pixels = picture->Pixels();
  for (int y : {0, 30, 31, 32, 89})
    for (int col = 0; col < w; ++col)
      pixels[static_cast<std::size_t>(y) * w + col] = pattern.pixels[static_cast<std::size_t>(y) * w + col];
  pixels[static_cast<std::size_t>(60) * w + 119] = pattern.pixels[static_cast<std::size_t>(60) * w + 119];
  picture->Put(0, 0, w, h);
  picture->Flush();
  x.Sync();

  auto want = test::Expected(w, h, {{0, 0, w, 1}, {0, 30, w, 33}, {0, 89, w, 90}, {119, 60, 120, 61}},
                             0);
  EXPECT_EQ(test::FirstDifference(x.Pixels(window, w, h), want, w), "");
  x.Destroy(window);
}

// A new picture is blackened on a thread of its own; whoever first reads or
// writes it finds it black all over.
TEST_P(WindowPictureTest, ANewPictureIsBlackWhenFirstRead) {
  test::ForeignDisplay x;
  const int w = 1920, h = 1080;
  const xcb_window_t window = x.CreateWindow(64, 64, 0, 0);
  auto picture = WindowPicture::Create(x.get(), window, w, h, GetParam());
  ASSERT_NE(picture, nullptr);
  const std::uint32_t* pixels = picture->Data();
  EXPECT_TRUE(std::all_of(pixels, pixels + w * h, [](std::uint32_t p) { return p == 0xFF000000u; }));
  x.Destroy(window);
}

INSTANTIATE_TEST_SUITE_P(Transfers, WindowPictureTest,
                         ::testing::Values(Transfer::PixmapCopy, Transfer::SharedPut,
                                           Transfer::ThroughConnection));

TEST(WindowPicture, NoPictureForAWindowThatIsGone) {
  test::ForeignDisplay x;
  const xcb_window_t window = x.CreateWindow(50, 50);
  x.Destroy(window);
  EXPECT_EQ(WindowPicture::Create(x.get(), window, 50, 50), nullptr);
  EXPECT_EQ(WindowPicture::Create(x.get(), 0, 50, 50), nullptr);
}

}  // namespace
}  // namespace orbelune
