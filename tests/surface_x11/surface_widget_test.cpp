#include "platform/qt/surface_widget.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "platform/clock.h"
#include "platform/qt/covered_window.h"
#include "platform/toolkit.h"
#include "platform/user.h"
#include "platform/x11/qt_connection.h"
#include "surface_x11/test_pattern.h"
#include "support/foreign_display.h"
#include "support/x_error_log.h"

namespace orbelune {
namespace {

constexpr int kWidth = 320, kHeight = 200;
constexpr std::uint32_t kBlack = 0;

const std::vector<RECT> kShown = {{0, 0, 2, 2}, {5, 7, 300, 9}, {318, 0, 320, 200},
                                  {30, 40, 130, 160}, {100, 120, 220, 190}};

// A window of its own, as the preview and the daemon host make it.
void MakeTopLevel(SurfaceWidget& surface) {
  surface.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::X11BypassWindowManagerHint);
  surface.setAttribute(Qt::WA_ShowWithoutActivating);
  surface.setGeometry(0, 0, kWidth, kHeight);
}

void WaitUntilExposed(SurfaceWidget& surface) {
  for (int i = 0; i < 500; ++i) {
    if (surface.windowHandle() && surface.windowHandle()->isExposed()) break;
    WaitForEvents(0.01);
  }
  ASSERT_TRUE(surface.windowHandle() && surface.windowHandle()->isExposed());
}

// Handles events for a tenth of a second, so that anything the toolkit would
// still paint has been painted, then waits until the server has done
// everything asked.
void Settle() {
  const double end = MonotonicSeconds() + 0.1;
  for (double now = MonotonicSeconds(); now < end; now = MonotonicSeconds())
    WaitForEvents(end - now);
  SyncToolkitConnection();
}

// Where the window's pixels first differ from `want` ("" when they match),
// given up to two seconds to come right (the server's expose of a window
// reaches the toolkit in its own time).
std::string WindowDifference(test::ForeignDisplay& x, xcb_window_t window, int width, int height,
                             const std::vector<std::uint32_t>& want) {
  std::string difference;
  for (int attempt = 0; attempt < 20; ++attempt) {
    Settle();
    difference = test::FirstDifference(x.Pixels(window, width, height), want, width);
    if (difference.empty()) break;
  }
  return difference;
}

void PresentPattern(SurfaceWidget& surface, const std::vector<RECT>& rects) {
  static const test::Pattern pattern(kWidth, kHeight);
  surface.PresentRegion(pattern.pixels.data(), kWidth, rects.data(), static_cast<int>(rects.size()));
}

xcb_window_t WindowOf(const SurfaceWidget& surface) {
  return static_cast<xcb_window_t>(surface.winId());
}

// A surface shown without pacing, in a window of its own or put into
// `parent`, a window of another program.
struct ShownSurface {
  explicit ShownSurface(xcb_window_t parent = 0) {
    MakeTopLevel(surface);
    surface.SetPacing(false);
    if (parent) {
      EXPECT_TRUE(SetParent(static_cast<HWND>(WindowOf(surface)), parent));
    }
    surface.show();
    WaitUntilExposed(surface);
  }
  SurfaceWidget surface;
};

TEST(SurfaceWidget, FramesReachTheNativeWindowDirectlyPixelForPixel) {
  ShownSurface shown;
  SurfaceWidget& surface = shown.surface;
  PresentPattern(surface, kShown);
  EXPECT_TRUE(surface.PresentsDirectly());

  test::ForeignDisplay x;
  const auto want = test::Expected(kWidth, kHeight, kShown, kBlack);
  EXPECT_EQ(WindowDifference(x, WindowOf(surface), kWidth, kHeight, want), "");
  // and the toolkit paints nothing over it afterwards
  Settle();
  EXPECT_EQ(test::FirstDifference(x.Pixels(WindowOf(surface), kWidth, kHeight), want, kWidth), "");
}

// A window over the surface goes away: the server asks for the uncovered
// part, which comes back from the picture.
TEST(SurfaceWidget, ExposesRepaintFromThePicture) {
  ShownSurface shown;
  SurfaceWidget& surface = shown.surface;
  PresentPattern(surface, kShown);
  Settle();

  test::ForeignDisplay x;
  const xcb_window_t cover = x.CreateWindow(200, 150, 20, 30);  // white, on top
  x.Destroy(cover);
  const auto want = test::Expected(kWidth, kHeight, kShown, kBlack);
  EXPECT_EQ(WindowDifference(x, WindowOf(surface), kWidth, kHeight, want), "");
}

// Inside another program's window, as the preview and the daemon host run;
// that window may go at any moment, and frames go on without an X error
// reaching the user.
TEST(SurfaceWidget, EmbeddedInAForeignWindowAndOutlivingIt) {
  test::XErrorLog log;
  test::ForeignDisplay x;
  const xcb_window_t parent = x.CreateWindow(kWidth, kHeight, 40, 40);
  ShownSurface shown(parent);
  SurfaceWidget& surface = shown.surface;
  PresentPattern(surface, kShown);
  EXPECT_TRUE(surface.PresentsDirectly());
  const auto want = test::Expected(kWidth, kHeight, kShown, kBlack);
  EXPECT_EQ(WindowDifference(x, WindowOf(surface), kWidth, kHeight, want), "");

  x.Destroy(parent);
  for (int frame = 0; frame < 5; ++frame) PresentPattern(surface, kShown);
  Settle();
  EXPECT_TRUE(test::XErrorLog::Errors().isEmpty())
      << test::XErrorLog::Errors().join("\n").toStdString();
}

// A bitmap made compatible with the surface's context, of its size, is the
// surface's own picture: what is drawn there is in the picture before any
// copy, and a frame composed there reaches the window. One bitmap at a time
// is lent it, and the bitmap outlives the surface.
TEST(SurfaceWidget, LendsItsPictureToTheBitmapFramesAreComposedIn) {
  auto shown = std::make_unique<ShownSurface>();
  SurfaceWidget& surface = shown->surface;
  const HDC window = CreateWindowDC(surface.Target(), kWidth, kHeight);
  const HDC back = CreateCompatibleDC(window);
  const HBITMAP lent = CreateCompatibleBitmap(window, kWidth, kHeight);
  const HBITMAP second = CreateCompatibleBitmap(window, kWidth, kHeight);
  const HGDIOBJ old = SelectObject(back, lent);
  test::Pattern pattern(kWidth, kHeight);
  const HDC source = CreatePixelsDC(pattern.pixels.data(), kWidth, kHeight, kWidth);

  BitBlt(back, 0, 0, kWidth, kHeight, back, 0, 0, BLACKNESS);
  for (const RECT& r : kShown)
    BitBlt(back, r.left, r.top, r.right - r.left, r.bottom - r.top, source, r.left, r.top, SRCCOPY);
  EXPECT_EQ(surface.Picture().pixel(40, 50), test::PatternPixel(40, 50)) << "not drawn in place";
  BitBltRegion(window, back, kShown.data(), static_cast<int>(kShown.size()));
  test::ForeignDisplay x;
  const auto want = test::Expected(kWidth, kHeight, kShown, kBlack);
  EXPECT_EQ(WindowDifference(x, WindowOf(surface), kWidth, kHeight, want), "");

  SelectObject(back, second);
  BitBlt(back, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
  EXPECT_EQ(surface.Picture().pixel(250, 20), 0xFF000000u) << "a second bitmap drew in the picture";

  DeleteDC(window);
  shown.reset();
  SelectObject(back, lent);
  EXPECT_EQ(BitBlt(back, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY), 1);
  SelectObject(back, old);
  EXPECT_EQ(DeleteObject(lent), 1);
  EXPECT_EQ(DeleteObject(second), 1);
  DeleteDC(back);
  DeleteDC(source);
}

// A handler that runs inside the wait for the next frame deletes the surface
// (a host closing its window): the wait returns without touching it again.
TEST(SurfaceWidget, DeletedWhileWaitingForItsFrame) {
  QPointer<SurfaceWidget> surface = new SurfaceWidget;
  MakeTopLevel(*surface);
  surface->show();
  WaitUntilExposed(*surface);
  PresentPattern(*surface, kShown);
  // The first frame starts the beat; the next one, asked for at once, waits
  // (a frame presented in between could take a whole period on a busy
  // machine, and a late frame does not wait).
  surface->AwaitFrame();
  QTimer::singleShot(0, surface.data(), [&surface] { delete surface.data(); });
  surface->AwaitFrame();
  EXPECT_TRUE(surface.isNull());
}

// The picture keeps what was presented across a change of size; the new part
// is black, on the window too.
TEST(SurfaceWidget, ResizeKeepsThePicture) {
  ShownSurface shown;
  SurfaceWidget& surface = shown.surface;
  PresentPattern(surface, {{0, 0, kWidth, kHeight}});
  surface.resize(kWidth + 80, kHeight);
  Settle();
  EXPECT_TRUE(surface.PresentsDirectly());
  ASSERT_EQ(surface.Picture().width(), kWidth + 80);
  EXPECT_EQ(surface.Picture().pixel(kWidth - 1, kHeight - 1), test::PatternPixel(kWidth - 1, kHeight - 1));
  EXPECT_EQ(surface.Picture().pixel(kWidth + 79, 0), 0xFF000000u);

  test::ForeignDisplay x;
  auto want = test::Expected(kWidth + 80, kHeight, {{0, 0, kWidth, kHeight}}, kBlack);
  EXPECT_EQ(WindowDifference(x, WindowOf(surface), kWidth + 80, kHeight, want), "");
}

// The show's windows: a surface covers the whole window. While it presents
// straight onto its own native window, the window beneath paints nothing and
// the toolkit makes no picture of it; uncovered, it paints as usual again.
TEST(SurfaceWidget, AWindowItCoversKeepsNoPictureOfItsOwn) {
  CoveredWindow window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  window.setGeometry(0, 0, kWidth, kHeight);
  auto* surface = new SurfaceWidget(&window);
  surface->setGeometry(window.rect());
  surface->SetPacing(false);
  surface->Cover(window);
  window.show();
  WaitUntilExposed(*surface);
  PresentPattern(*surface, kShown);
  ASSERT_TRUE(surface->PresentsDirectly());

  test::ForeignDisplay x;
  const auto want = test::Expected(kWidth, kHeight, kShown, kBlack);
  EXPECT_EQ(WindowDifference(x, static_cast<xcb_window_t>(window.winId()), kWidth, kHeight, want), "");
  ASSERT_NE(window.backingStore(), nullptr);
  EXPECT_TRUE(window.backingStore()->size().isEmpty()) << "the toolkit painted the covered window";

  window.SetCovered(false);
  Settle();
  EXPECT_FALSE(window.backingStore()->size().isEmpty());
}

}  // namespace
}  // namespace orbelune
