/*
 * Takes one engine through a whole run, in the order its steps depend on: prepare, size, surfaces,
 * placement, 100 frames, release. It asks just for some lit pixels and for no graphics object left
 * behind.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/screen_capture.h"
#include "platform/text_canvas.h"

namespace orbelune {
namespace {

TEST(EngineRun, DefaultShowDrawsTextAndStars) {
  Settings s{70, 15, "John Doe", "65535", "Arial", "0", "0", -1, -1, 0, 5};
  RunFlags flags;
  Engine engine(s, flags);
  test::ScreenCapture screen(640, 360);
  // Counted before the window's DC exists, so that DC must be gone again at the end too.
  const int before = LiveGdiObjects();
  HDC window = CreateWindowDC(screen, 640, 360);
  TextCanvas canvas(100, 100);
  engine.PrepareRun(RunMode::FullScreen);
  engine.SetSurfaceSize(640, 360);
  engine.Make_DCs(HostSurface{window, 640, 360, &canvas, RunMode::FullScreen});
  engine.PlaceAllObjects();
  for (int i = 0; i < 100; ++i) engine.NextFrame();
  EXPECT_EQ(screen.Frames(), 100);
  int lit = 0;
  // The mask leaves out the alpha byte, which would make black pixels count as lit.
  for (std::uint32_t p : screen.Pixels()) lit += (p & 0xFFFFFF) != 0;
  EXPECT_GT(lit, 100);
  engine.ReleaseSurfaces();
  DeleteDC(window);
  EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
}  // namespace orbelune
