// Times one show frame at 1920 x 1080 (clear, 15 message images copied from
// a strip, 75 stars as ellipses in 4 brushes, the whole frame to a window)
// drawn two ways: our software raster presented with SetDIBitsToDevice, and
// gdi32's own memory contexts and BitBlt to the window. Prints milliseconds a
// frame for each (the best of five runs of 200 frames), and how many pixels
// of the last frame the two draw differently.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/gdi.h"
#include "platform/win32/window_surface.h"
#include "platform/win32/windows_api.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 200;
constexpr int kImages = 15, kStars = 75;

// Places depend only on the index and the frame number, so both ways of drawing get the same job.
// The remainders keep x in 0..1599 and y in 0..999, which leaves room for the largest image, 300 x
// 75. Image 14 in frame 199 has x = (1834 + 1393) % 1600 = 27.
struct Scene {
  int x(int i, int frame) const { return (i * 131 + frame * 7) % (kWidth - 320); }
  int y(int i, int frame) const { return (i * 71 + frame * 3) % (kHeight - 80); }
  int size(int i) const { return 3 + i % 13; }
};

// Only the difference between two readings means anything, as the counter's zero point is
// arbitrary.
double Seconds() {
  LARGE_INTEGER f{}, t{};
  ::QueryPerformanceFrequency(&f);
  ::QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

using Picture = std::vector<std::uint32_t>;

// Returns milliseconds a frame and leaves the last frame in the given picture. Contexts, bitmaps
// and brushes are made before the clock starts.
double Ours(::HWND window, Picture& last) {
  orbelune::win32::WindowSurface surface(orbelune::win32::Ours(window));
  surface.SetPacing(false);
  const auto screen = orbelune::CreateWindowDC(surface, kWidth, kHeight);
  const auto back = orbelune::CreateCompatibleDC(screen);
  orbelune::SelectObject(back, orbelune::CreateCompatibleBitmap(screen, kWidth, kHeight));
  const auto strip = orbelune::CreateCompatibleDC(screen);
  orbelune::SelectObject(strip, orbelune::CreateCompatibleBitmap(screen, 320, 80));
  orbelune::HBRUSH brushes[4];
  // Shifting by 0, 4, 8 and 12 bits gives 0xFFFFFF, 0x0FFFFF, 0x00FFFF and 0x000FFF. Gdi must use
  // the same four, or the pixel count would report colours instead of shapes.
  for (int b = 0; b < 4; ++b) brushes[b] = orbelune::CreateSolidBrush(0x00FFFFFFu >> (b * 4));
  const Scene s;
  const double start = Seconds();
  for (int f = 0; f < kFrames; ++f) {
    orbelune::BitBlt(back, 0, 0, kWidth, kHeight, 0, 0, 0, BLACKNESS);
    // Sizes run from 20 x 5 to 300 x 75, all within the 320 x 80 strip.
    for (int i = 0; i < kImages; ++i)
      orbelune::BitBlt(back, s.x(i, f), s.y(i, f), 20 * (i + 1), 5 * (i + 1), strip, 0, 0, SRCCOPY);
    for (int i = 0; i < kStars; ++i) {
      orbelune::SelectObject(back, brushes[i % 4]);
      orbelune::Ellipse(back, s.x(i, f), s.y(i, f), s.x(i, f) + s.size(i), s.y(i, f) + s.size(i));
    }
    // The copy to the window is part of the timed frame.
    orbelune::BitBlt(screen, 0, 0, kWidth, kHeight, back, 0, 0, SRCCOPY);
  }
  const double elapsed = Seconds() - start;
  // The clock has been read by now, so fetching the picture costs the result nothing. The vector
  // gets its size before a context is laid over its memory.
  last.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
  const auto copy = orbelune::CreatePixelsDC(last.data(), kWidth, kHeight, kWidth);
  orbelune::BitBlt(copy, 0, 0, kWidth, kHeight, back, 0, 0, SRCCOPY);
  orbelune::DeleteDC(copy);
  orbelune::DeleteDC(strip);
  orbelune::DeleteDC(back);
  orbelune::DeleteDC(screen);
  return elapsed / kFrames * 1000.0;
}

// The same frame through the system's own calls. Any change to the loop in Ours has to be made
// here too, or the two times no longer measure equal work.
double Gdi(::HWND window, Picture& last) {
  const ::HDC screen = ::GetDC(window);
  const ::HDC back = ::CreateCompatibleDC(screen);
  const ::HBITMAP backBitmap = ::CreateCompatibleBitmap(screen, kWidth, kHeight);
  ::SelectObject(back, backBitmap);
  const ::HDC strip = ::CreateCompatibleDC(screen);
  const ::HBITMAP stripBitmap = ::CreateCompatibleBitmap(screen, 320, 80);
  ::SelectObject(strip, stripBitmap);
  ::HBRUSH brushes[4];
  for (int b = 0; b < 4; ++b) brushes[b] = ::CreateSolidBrush(0x00FFFFFFu >> (b * 4));
  const Scene s;
  const double start = Seconds();
  for (int f = 0; f < kFrames; ++f) {
    ::BitBlt(back, 0, 0, kWidth, kHeight, nullptr, 0, 0, BLACKNESS);
    for (int i = 0; i < kImages; ++i)
      ::BitBlt(back, s.x(i, f), s.y(i, f), 20 * (i + 1), 5 * (i + 1), strip, 0, 0, SRCCOPY);
    for (int i = 0; i < kStars; ++i) {
      ::SelectObject(back, brushes[i % 4]);
      ::Ellipse(back, s.x(i, f), s.y(i, f), s.x(i, f) + s.size(i), s.y(i, f) + s.size(i));
    }
    ::BitBlt(screen, 0, 0, kWidth, kHeight, back, 0, 0, SRCCOPY);
  }
  ::GdiFlush();
  // GDI may batch calls, so the flush above pushes out what is still queued before the clock is
  // read.
  const double elapsed = Seconds() - start;
  // The comparison in main goes by index, so both pictures must hold their rows in the same order.
  BITMAPINFO info = orbelune::win32::TopDownDib(kWidth, kHeight);
  last.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
  ::SelectObject(back, ::GetStockObject(BLACK_BRUSH));
  ::GetDIBits(back, backBitmap, 0, kHeight, last.data(), &info, DIB_RGB_COLORS);
  // GDI does not delete an object that is still selected into a context. The stock brush selected
  // above has replaced the last star brush, and below each memory context goes before its bitmap.
  for (::HBRUSH b : brushes) ::DeleteObject(b);
  ::DeleteDC(strip);
  ::DeleteObject(stripBitmap);
  ::DeleteDC(back);
  ::DeleteObject(backBitmap);
  ::ReleaseDC(window, screen);
  return elapsed / kFrames * 1000.0;
}

}  // namespace

int main() {
  // A popup without a border has a client area of the full 1920 x 1080, and it must be visible for
  // the drawing to reach the screen.
  const ::HWND window = ::CreateWindowExW(0, L"STATIC", L"raster", WS_POPUP | WS_VISIBLE, 0, 0,
                                          kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
  Picture mine, theirs;
  // Start values far above any real time, so the first run replaces them.
  double ours = 1e9, gdi = 1e9;
  // The minimum is the run least disturbed by other work. The pictures are overwritten each time,
  // but every run ends on the same frame 199, so comparing the last pair is enough.
  for (int run = 0; run < 5; ++run) {
    ours = std::min(ours, Ours(window, mine));
    gdi = std::min(gdi, Gdi(window, theirs));
  }
  // The mask drops the top byte, which carries no colour.
  long differing = 0;
  for (std::size_t i = 0; i < mine.size(); ++i)
    differing += (mine[i] & 0xFFFFFFu) != (theirs[i] & 0xFFFFFFu);
  std::printf("one frame, %d x %d: our raster + SetDIBitsToDevice %.2f ms, gdi32 %.2f ms; "
              "%ld pixels differ\n",
              kWidth, kHeight, ours, gdi, differing);
  ::DestroyWindow(window);
  return 0;
}
