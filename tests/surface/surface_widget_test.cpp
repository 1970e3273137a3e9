/*
 * Checks what a SurfaceWidget's picture holds after Present, or after blits through a context made
 * on its Target(). The widgets are never shown; single pixels are read back with At and compared
 * with the presented colour or with black. The first three tests turn pacing off so that timing
 * plays no part. The last two leave it on, since they test the wait before a frame, during which
 * Qt events run.
 */
#include "platform/qt/surface_widget.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <vector>

#include "platform/clock.h"

namespace orbelune {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;

std::uint32_t At(SurfaceWidget& w, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(w.Picture().constScanLine(y))[x];
}

TEST(SurfaceWidget, PresentCopiesTheRectangleIntoThePicture) {
  SurfaceWidget surface;
  surface.SetPacing(false);
  surface.resize(8, 6);
  ASSERT_EQ(surface.Picture().size(), QSize(8, 6));
  std::vector<std::uint32_t> source(4 * 3);
  // Values count up from 1 in rows of 4. Only columns 6 and 7 and rows 4 and 5 of the target
  // exist, so (7, 5) gets source column 1 of row 1: index 5, value 6.
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = 0xFF000000u | static_cast<std::uint32_t>(i + 1);
  surface.Present(source.data(), 4, 6, 4, 4, 3);  // reaches past the right and bottom edge
  EXPECT_EQ(At(surface, 6, 4), 0xFF000001u);
  EXPECT_EQ(At(surface, 7, 5), 0xFF000006u);
  EXPECT_EQ(At(surface, 5, 4), kBlack);
  EXPECT_EQ(At(surface, 6, 3), kBlack);
}

TEST(SurfaceWidget, AWindowContextPresentsThroughIt) {
  SurfaceWidget surface;
  surface.SetPacing(false);
  surface.resize(10, 10);
  std::vector<std::uint32_t> frame(100, 0xFFFF0000u);
  const HDC source = CreatePixelsDC(frame.data(), 10, 10, 10);
  const HDC window = CreateWindowDC(surface.Target(), 10, 10);
  // Right and bottom are exclusive: the second rectangle is one row high, so (8, 7) is painted and
  // (8, 8) is not.
  const RECT rects[] = {{1, 1, 3, 3}, {7, 7, 9, 8}};
  BitBltRegion(window, source, rects, 2);
  EXPECT_EQ(At(surface, 1, 1), 0xFFFF0000u);
  EXPECT_EQ(At(surface, 8, 7), 0xFFFF0000u);
  EXPECT_EQ(At(surface, 3, 3), kBlack);
  EXPECT_EQ(At(surface, 8, 8), kBlack);
  DeleteDC(window);
  DeleteDC(source);
}

TEST(SurfaceWidget, ResizingKeepsWhatWasPresented) {
  SurfaceWidget surface;
  surface.SetPacing(false);
  surface.resize(4, 4);
  const std::uint32_t white = 0xFFFFFFFFu;
  surface.Present(&white, 1, 3, 3, 1, 1);
  surface.resize(6, 5);
  EXPECT_EQ(At(surface, 3, 3), white);
  EXPECT_EQ(At(surface, 5, 4), kBlack);
}

TEST(SurfaceWidget, NoMoreThanOneFrameARefreshAndEventsRunMeanwhile) {
  SurfaceWidget surface;
  surface.resize(4, 4);
  std::vector<std::uint32_t> frame(16, 0xFFFFFFFFu);
  const HDC source = CreatePixelsDC(frame.data(), 4, 4, 4);
  const HDC window = CreateWindowDC(surface.Target(), 4, 4);
  BitBlt(window, 0, 0, 4, 4, source, 0, 0, SRCCOPY);
  bool handled = false;
  QTimer::singleShot(0, [&] { handled = true; });
  // The first blit stays outside the timing; the two below must take at least 2 * 0.95 / 60 s,
  // about 31.7 ms.
  const double start = MonotonicSeconds();
  BitBlt(window, 0, 0, 4, 4, source, 0, 0, SRCCOPY);
  BitBlt(window, 0, 0, 4, 4, source, 0, 0, SRCCOPY);
  // Two more frames wait for two refreshes of the (here unknown, so 60 Hz)
  // display; an event posted before them was handled inside the waits.
  EXPECT_GE(MonotonicSeconds() - start, 2 * 0.95 / 60.0);
  EXPECT_TRUE(handled);
  DeleteDC(window);
  DeleteDC(source);
}

TEST(SurfaceWidget, ASourceDeletedDuringTheWaitIsNotRead) {
  SurfaceWidget surface;
  surface.resize(4, 4);
  std::vector<std::uint32_t> frame(16, 0xFFFFFFFFu);
  HDC source = CreatePixelsDC(frame.data(), 4, 4, 4);
  const HDC window = CreateWindowDC(surface.Target(), 4, 4);
  // Copies one pixel only, so (3, 3) is still black and would turn white if the later blit read
  // the source.
  BitBlt(window, 0, 0, 1, 1, source, 0, 0, SRCCOPY);
  // A close handler that releases the surfaces runs inside the next wait.
  QTimer::singleShot(0, [&] { DeleteDC(source); });
  EXPECT_EQ(BitBlt(window, 0, 0, 4, 4, source, 0, 0, SRCCOPY), 0);
  EXPECT_EQ(At(surface, 3, 3), kBlack);
  DeleteDC(window);
}

}  // namespace
}  // namespace orbelune
