// Statements of a frame that fail: told once a run, and never drawing with a
// value that belongs to another object.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/runtime_error.h"
#include "support/engine_rig.h"
#include "engine/motion.h"
#include "support/test_support.h"

namespace orbelune {
namespace {
using test::EngineRig;

// Hand-edited speeds that make the slowness c = (110 - speed) \ 2 zero: 109
// to 111 directly, -32658 and below through a 16-bit overflow that leaves c
// at 0. Every object of every frame then divides by zero (error 11).
class SlownessZero : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(SlownessZero, IsReportedOnceARunAndTheFramesGoOn) {
  test::ReportedErrors errors;
  Settings s = test::LargestSettings();
  s.Playspeed = GetParam();
  EngineRig rig(s, 320, 200);
  rig.engine.PlaceAllObjects();
  errors.clear();
  for (int frame = 0; frame < 5; ++frame) rig.engine.NextFrame();
  ASSERT_EQ(errors.entries().size(), 1u);
  EXPECT_EQ(errors.entries()[0].context, "Module1 - Show Image");
  EXPECT_EQ(errors.entries()[0].code, kDivisionByZero);
  EXPECT_EQ(rig.screen.Frames(), 5) << "every frame is still shown";

  // A new run tells it again, once.
  rig.engine.PrepareRun(RunMode::FullScreen);
  for (int frame = 0; frame < 5; ++frame) rig.engine.NextFrame();
  EXPECT_EQ(errors.entries().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(HandEditedSpeeds, SlownessZero,
                         ::testing::Values<std::int16_t>(109, 110, 111, -32658, -32768));

// The engines of a run's other surfaces report nothing of what the first one
// reports: a colour that does not read (Make_DCs) and a speed that divides by
// zero (every frame).
TEST(ReportNoErrors, SkipsFailingStatementsWithoutAWordAndStillDraws) {
  Settings s = test::LargestSettings();
  s.Playspeed = 110;
  s.UserColor = "green";
  for (const bool reports : {true, false}) {
    test::ReportedErrors errors;
    RunFlags flags;
    Engine engine(s, flags);
    if (!reports) engine.ReportNoErrors();
    test::ScreenCapture screen(320, 200);
    TextCanvas canvas(100, 100);
    const HDC window = CreateWindowDC(screen, 320, 200);
    engine.PrepareRun(RunMode::FullScreen);
    engine.SetSurfaceSize(320, 200);
    engine.Make_DCs(HostSurface{window, 320, 200, &canvas, RunMode::FullScreen});
    engine.PlaceAllObjects();
    for (int frame = 0; frame < 5; ++frame) engine.NextFrame();
    EXPECT_EQ(errors.entries().size(), reports ? 2u : 0u) << reports;
    EXPECT_EQ(screen.Frames(), 5);
    engine.ReleaseSurfaces();
    DeleteDC(window);
  }
}

// The widest surface a run accepts. A star that has flown past 32752 has a
// right edge beyond 16 bits: it is not drawn, and no edge of the star drawn
// before it stands in (which drew a bar across the whole surface).
TEST(StarEdges, OnTheWidestSurfaceAStarPastSixteenBitsDrawsNoBar) {
  constexpr int kWidest = 32767;
  ASSERT_TRUE(Engine::CanPlaceOn(kWidest, 60));
  ASSERT_FALSE(Engine::CanPlaceOn(kWidest + 1, 60));
  Settings s = test::DefaultSettings();
  s.UserText = "";
  s.NumPics = 5;
  s.NumStars = 1;
  EngineRig rig(s, kWidest, 60);
  rig.engine.PlaceAllObjects();
  rig.engine.WarpFactor = 0.8192f;
  // Two stars on row 40: one in the middle, one about to pass 16 bits.
  rig.engine.StarCount = 2;
  rig.engine.StarObjects[1] = FlyingObject{16000, 0, 40, 0, 0.0f};
  rig.engine.StarObjects[2] = FlyingObject{32760, 1, 40, 0, 20.0f};
  const float h = motion::NextDepth(20.0f, 20) * rig.engine.WarpFactor;
  ASSERT_GT(motion::NextCoordinate(32760, 1, kWidest / 2, h, 20) + 8, 32767)
      << "the star does not pass 16 bits";
  rig.engine.ShowImage();
  const int first = rig.engine.StarObjects[1].X;
  EXPECT_EQ(rig.screen.At(first + 1, 41), 0xFFFFFFFFu) << "the first star is drawn";
  const auto pixels = rig.BackBuffer();
  int lit = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < kWidest; ++x) {
      const bool firstStar = x >= first && x < first + 3 && y >= 40 && y < 43;
      lit += pixels[static_cast<std::size_t>(y) * kWidest + x] != 0xFF000000u && !firstStar;
    }
  }
  EXPECT_EQ(lit, 0) << "a bar across the surface";
}

// Frames of a whole run on the widest surface: no row holds a run of lit
// pixels longer than the widest star.
TEST(StarEdges, ARunOnTheWidestSurfaceDrawsOnlyStars) {
  constexpr int kWidest = 32767, kHeight = 64;
  Settings s = test::DefaultSettings();
  s.UserText = "";
  s.Playspeed = 100;
  s.NumPics = 20;
  s.NumStars = 10;
  EngineRig rig(s, kWidest, kHeight);
  rig.engine.PlaceAllObjects();
  for (int frame = 0; frame < 120; ++frame) {
    rig.engine.NextFrame();
    const auto pixels = rig.BackBuffer();
    for (int y = 0; y < kHeight; ++y) {
      int run = 0, longest = 0;
      for (int x = 0; x < kWidest; ++x) {
        run = pixels[static_cast<std::size_t>(y) * kWidest + x] != 0xFF000000u ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      ASSERT_LE(longest, 200) << "frame " << frame << ", row " << y;
    }
  }
}

}  // namespace
}  // namespace orbelune
