/*
 * Checks the values PrepareRun derives from speed, mode and message, and how the warp factor then
 * changes over NextFrame calls. A ramp starts at a factor set by the mode, doubles once a frame
 * and then stays at its final value for the rest of the run.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/engine_rig.h"

namespace orbelune {
namespace {

struct RampCase {
  RunMode mode;
  std::int16_t speed;
  std::int16_t level;
  int doublings;
  float finalWarp;
  float delay;
};

class WarpRamp : public ::testing::TestWithParam<RampCase> {};

TEST_P(WarpRamp, ReachesItsFinalFactorAndStays) {
  const RampCase& c = GetParam();
  test::BareEngine bare(test::AtSpeed(c.speed));
  Engine& engine = bare.engine;
  engine.PrepareRun(c.mode);
  EXPECT_EQ(engine.SpeedLevel, c.level);
  EXPECT_FLOAT_EQ(engine.FrameDelay, c.delay);
  const float start = c.mode == RunMode::Preview ? 0.001f : 0.0001f;
  EXPECT_FLOAT_EQ(engine.WarpFactor, start);
  int doublings = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    const float before = engine.WarpFactor;
    engine.NextFrame();
    if (frame == 1) {
      EXPECT_FLOAT_EQ(engine.WarpFactor, 2 * start);
    }
    if (engine.WarpFactor != before) {
      // Growth in frame n needs n - 1 doublings before it, so a factor that pauses and then grows
      // again fails.
      EXPECT_EQ(frame, doublings + 1) << "the factor only grows in the first passes";
      ++doublings;
    }
  }
  EXPECT_EQ(doublings, c.doublings);
  EXPECT_FLOAT_EQ(engine.WarpFactor, c.finalWarp);
}

// The final factor is the start doubled: at speed 70, 0.0001 * 2^13 = 0.8192 in full screen and
// 0.001 * 2^8 = 0.256 in a preview. The delay follows the level: (100 - 74) * 0.00002 = 0.00052,
// and level 100 leaves none.
INSTANTIATE_TEST_SUITE_P(
    BothModes, WarpRamp,
    ::testing::Values(RampCase{RunMode::FullScreen, 1, 16, 11, 0.2048f, 0.00168f},
                      RampCase{RunMode::FullScreen, 69, 74, 13, 0.8192f, 0.00052f},
                      RampCase{RunMode::FullScreen, 70, 74, 13, 0.8192f, 0.00052f},
                      RampCase{RunMode::FullScreen, 71, 75, 13, 0.8192f, 0.0005f},
                      RampCase{RunMode::FullScreen, 100, 100, 14, 1.6384f, 0.0f},
                      RampCase{RunMode::Preview, 1, 10, 6, 0.064f, 0.0018f},
                      RampCase{RunMode::Preview, 70, 45, 8, 0.256f, 0.0011f},
                      RampCase{RunMode::Preview, 100, 60, 9, 0.512f, 0.0008f}));

TEST(PrepareRun, TextEnabledFollowsTheMessage) {
  test::BareEngine bare(test::AtSpeed(70));
  Engine& engine = bare.engine;
  engine.PrepareRun(RunMode::FullScreen);
  EXPECT_FALSE(engine.TextEnabled);
  // Changed after the engine was built, so PrepareRun has to read the settings anew.
  bare.settings.UserText = "x";
  engine.PrepareRun(RunMode::FullScreen);
  EXPECT_TRUE(engine.TextEnabled);
}

TEST(CanPlaceOn, RefusesSurfacesBelow53Pixels) {
  EXPECT_TRUE(Engine::CanPlaceOn(53, 53));
  EXPECT_TRUE(Engine::CanPlaceOn(1920, 1080));
  EXPECT_FALSE(Engine::CanPlaceOn(52, 53));
  EXPECT_FALSE(Engine::CanPlaceOn(53, 52));
  EXPECT_FALSE(Engine::CanPlaceOn(0, 0));
  EXPECT_FALSE(Engine::CanPlaceOn(-100, 600));
}

}  // namespace
}  // namespace orbelune
