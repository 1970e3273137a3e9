/*
 * Checks the arithmetic that carries a flying object outward, first through repeated ShowImage
 * calls on an engine, then through the single functions of motion. The depth grows a little faster
 * each frame; depth times warp factor scales the object's step, while the depth and the growth
 * value set the drawn size. The functions tested alone need no engine, so they help to trace a
 * wrong row of the first test.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/engine_rig.h"
#include "engine/motion.h"

namespace orbelune {
namespace {

TEST(ObjectStep, WorkedExampleOnAn800By600Surface) {
  Settings s = test::AtSpeed(70);
  s.NumPics = 1;
  s.UserText = "x";
  test::BareEngine bare(s);
  Engine& engine = bare.engine;
  engine.PrepareRun(RunMode::FullScreen);
  engine.SetSurfaceSize(800, 600);
  // Set after PrepareRun, which puts the factor back to its start value.
  engine.WarpFactor = 0.8192f;
  // Slot 0 is a filler, as objects count from 1. The object starts 300 right of and 200 above the
  // centre, hence the steps 2 (from 1.5) and 1 (from 0.667).
  engine.ImageObjects = {FlyingObject{}, FlyingObject{700, 2, 100, 1, 0.0f}};
  ASSERT_EQ(engine.SpeedLevel, 74);
  const float b = motion::Growth(engine.SpeedLevel);
  EXPECT_FLOAT_EQ(b, 2.48f);
  EXPECT_EQ(motion::Slowness(70), 20);

  struct Row {
    int frame;
    float depth, h;
    std::int32_t x, y;
    std::int16_t size;
  };
  // Frame 2 by hand: depth 0.25 + 0.25 + 0.25/20 = 0.5125, h = 0.5125 * 0.8192 = 0.41984, x = 701
  // + 2 * 0.41984 + 301/400 = 702.59, rounded to 703. The 400 is the slowness 20 squared.
  const Row rows[] = {{1, 0.25f, 0.2048f, 701, 99, 1},
                      {2, 0.5125f, 0.41984f, 703, 98, 1},
                      {3, 0.788125f, 0.645632f, 705, 97, 1},
                      {4, 1.077531f, 0.882714f, 708, 96, 2},
                      {7, 2.035502f, 1.667483f, 719, 90, 5}};
  int frame = 0;
  for (const Row& row : rows) {
    while (frame < row.frame) {
      engine.ShowImage();
      ++frame;
    }
    const FlyingObject& o = engine.ImageObjects[1];
    EXPECT_NEAR(o.Depth, row.depth, 1e-6) << "frame " << frame;
    EXPECT_NEAR(o.Depth * engine.WarpFactor, row.h, 1e-6) << "frame " << frame;
    EXPECT_EQ(o.X, row.x) << "frame " << frame;
    EXPECT_EQ(o.Y, row.y) << "frame " << frame;
    EXPECT_EQ(motion::ImageSize(o.Depth, b), row.size) << "frame " << frame;
  }
}

struct FlightCase {
  std::int16_t c;
  int imageFrames, starFrames;
};

class FlightLength : public ::testing::TestWithParam<FlightCase> {};

// The frame that passes the limit is counted too.
int FramesUntilDeeperThan(float limit, std::int16_t c) {
  float depth = 0.0f;
  int frames = 0;
  while (depth <= limit) {
    depth = motion::NextDepth(depth, c);
    ++frames;
  }
  return frames;
}

TEST_P(FlightLength, FollowsFromTheDepthStep) {
  const FlightCase& f = GetParam();
  EXPECT_EQ(FramesUntilDeeperThan(30.0f, f.c), f.imageFrames);
  EXPECT_EQ(FramesUntilDeeperThan(50.0f, f.c), f.starFrames);
}

// The c values are the slowness at speeds 70, 1 and 100.
INSTANTIATE_TEST_SUITE_P(Speeds, FlightLength,
                         ::testing::Values(FlightCase{20, 40, 50}, FlightCase{54, 64, 85},
                                           FlightCase{5, 18, 21}));

TEST(Slowness, ForTheSpeedRange) {
  EXPECT_EQ(motion::Slowness(1), 54);
  EXPECT_EQ(motion::Slowness(70), 20);
  EXPECT_EQ(motion::Slowness(100), 5);
}

// The depth loses its fraction first: 2.9 gives 2 * 2.48 = 4.96, so 5, and 15 gives 37.2, held at
// 36.
TEST(ImageSize, GrowsWithWholeDepthWithin1To36) {
  const float b = 2.48f;
  EXPECT_EQ(motion::ImageSize(0.25f, b), 1);  // depth 0 is raised to size 1
  EXPECT_EQ(motion::ImageSize(1.0f, b), 2);
  EXPECT_EQ(motion::ImageSize(2.9f, b), 5);
  EXPECT_EQ(motion::ImageSize(14.9f, b), 35);
  EXPECT_EQ(motion::ImageSize(15.0f, b), 36);
  EXPECT_EQ(motion::ImageSize(30.0f, b), 36);
}

// Here the fraction counts: 3.7 * 2.48 + 1 = 10.18.
TEST(StarDiameter, From3To15) {
  const float b = 2.48f;
  EXPECT_EQ(motion::StarDiameter(0.25f, b), 3);
  EXPECT_EQ(motion::StarDiameter(50.0f, b), 15);
  EXPECT_EQ(motion::StarDiameter(3.3f, b), 3);  // 9.18 rounds to 9: still 3
  EXPECT_EQ(motion::StarDiameter(3.7f, b), 4);  // 10.18 rounds to 10
}

TEST(StepRatio, RoundsHalvesToEven) {
  EXPECT_EQ(motion::StepRatio(300, 200), 2);  // 1.5
  EXPECT_EQ(motion::StepRatio(200, 300), 1);  // 0.667
  EXPECT_EQ(motion::StepRatio(100, 200), 0);  // 0.5
  EXPECT_EQ(motion::StepRatio(200, 100), 2);
  EXPECT_EQ(motion::StepRatio(250, 100), 2);  // 2.5
  EXPECT_EQ(motion::StepRatio(7, 7), 1);
}

TEST(NextCoordinate, DriftNeverCrossesTheCentre) {
  // A step of 0 moves only by the drift, which rounds away close to the centre.
  EXPECT_EQ(motion::NextCoordinate(410, 0, 400, 0.5f, 20), 410);
  EXPECT_EQ(motion::NextCoordinate(390, 0, 400, 0.5f, 20), 390);
  // The drift is 2/25 = 0.08 and the step adds 0.0002, too little to reach the next pixel.
  EXPECT_EQ(motion::NextCoordinate(402, 1, 400, 0.0002f, 5), 402);
  EXPECT_EQ(motion::NextCoordinate(398, 1, 400, 0.0002f, 5), 398);
  EXPECT_EQ(motion::NextCoordinate(700, 2, 400, 1.0f, 5), 714);  // 700 + 2 + 300/25
}

}  // namespace
}  // namespace orbelune
