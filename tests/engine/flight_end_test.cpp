// Where flights end: a star deeper than 50 or off the surface, a text image
// deeper than 30 or more than its cell's size beyond the surface is placed
// anew, and nothing else is.
#include <gtest/gtest.h>

#include "support/engine_rig.h"
#include "engine/motion.h"

namespace orbelune {
namespace {
using test::EngineRig;

constexpr int kWidth = 640, kHeight = 360;  // centre 320, 180
constexpr std::int16_t kSlowness = 20;       // speed 70

struct Flight : EngineRig {
  Flight() : EngineRig(test::LargestSettings(), kWidth, kHeight) {
    engine.PlaceAllObjects();
    engine.WarpFactor = 0.8192f;
  }
  // One frame with only this star flying; whether it was placed anew.
  bool StarPlacedAnew(FlyingObject star) {
    engine.StarCount = 1;
    settings.UserText = "";
    engine.TextEnabled = false;
    engine.StarObjects[1] = star;
    engine.ShowImage();
    return Placed(engine.StarObjects[1]);
  }
  bool ImagePlacedAnew(FlyingObject image) {
    settings.StarEnabl = 0;
    settings.NumPics = 1;
    engine.ImageObjects[1] = image;
    engine.ShowImage();
    return Placed(engine.ImageObjects[1]);
  }
  // A fresh start: depth 0, 25 pixels or more inside every edge.
  static bool Placed(const FlyingObject& o) {
    return o.Depth == 0.0f && o.X >= 25 && o.X <= kWidth - 25 && o.Y >= 25 && o.Y <= kHeight - 25;
  }
};

// With c = 20 a star at depth 47.3 reaches 49.915 in the frame and one at
// 47.5 reaches 50.125; an image at 28.3 reaches 29.965, one at 28.4 30.07.
TEST(FlightEnd, StarsEndPastDepth50AndImagesPastDepth30) {
  const struct {
    bool star;
    float limit, staysAt, endsAt;
  } cases[] = {{true, 50.0f, 47.3f, 47.5f}, {false, 30.0f, 28.3f, 28.4f}};
  for (const auto& c : cases) {
    ASSERT_LE(motion::NextDepth(c.staysAt, kSlowness), c.limit);
    ASSERT_GT(motion::NextDepth(c.endsAt, kSlowness), c.limit);
    Flight f;
    const auto placedAnew = [&](float depth) {
      const FlyingObject o{100, 0, 100, 0, depth};
      return c.star ? f.StarPlacedAnew(o) : f.ImagePlacedAnew(o);
    };
    EXPECT_FALSE(placedAnew(c.staysAt)) << (c.star ? "star" : "image");
    EXPECT_TRUE(placedAnew(c.endsAt)) << (c.star ? "star" : "image");
  }
}

TEST(FlightEnd, AStarThatLeavesTheSurfaceOverAnyEdgeIsPlacedAnew) {
  // A step of 20 carries a star about 21 pixels in the frame.
  const struct {
    const char* edge;
    FlyingObject star;
  } cases[] = {{"right", {630, 20, 100, 0, 1.0f}},
               {"left", {10, 20, 100, 0, 1.0f}},
               {"bottom", {100, 0, 350, 20, 1.0f}},
               {"top", {100, 0, 10, 20, 1.0f}}};
  Flight f;
  for (const auto& c : cases) {
    EXPECT_TRUE(f.StarPlacedAnew(c.star)) << c.edge;
    FlyingObject inside = c.star;
    inside.XStep = inside.YStep = 0;
    EXPECT_FALSE(f.StarPlacedAnew(inside)) << c.edge << " without its step";
  }
}

// A text image ends only once it is farther off the surface than its cell
// is wide (or high): until then part of it may still show.
TEST(FlightEnd, AnImageEndsOnlyBeyondItsCellsSizeOffTheSurface) {
  constexpr float kDepth = 10.0f;  // size 25 after the step
  Flight f;
  const float depth = motion::NextDepth(kDepth, kSlowness);
  const SpriteCell cell =
      f.engine.SpriteStrip[motion::ImageSize(depth, motion::Growth(f.engine.SpeedLevel))];
  const int w = cell.Width, h = cell.Height;
  ASSERT_GT(w, 20);
  ASSERT_GT(h, 10);
  // Where an image with a step of 0 starting at (x, y) is after the frame.
  const auto after = [](int x, int y) {
    return std::pair{motion::NextCoordinate(x, 0, kWidth / 2, 0.0f, kSlowness),
                     motion::NextCoordinate(y, 0, kHeight / 2, 0.0f, kSlowness)};
  };
  const struct {
    const char* where;
    int x, y;
    bool ends;
  } cases[] = {
      {"right, within its width", kWidth + w - 5, 100, false},
      {"right, beyond its width", kWidth + w + 3, 100, true},
      {"left, within its width", -w + 5, 100, false},
      {"left, beyond its width", -w - 3, 100, true},
      {"below, within its height", 100, kHeight + h - 3, false},
      {"below, beyond its height", 100, kHeight + h + 2, true},
      {"above, within its height", 100, -h + 3, false},
      {"above, beyond its height", 100, -h - 2, true},
  };
  for (const auto& c : cases) {
    const auto [x, y] = after(c.x, c.y);
    const bool beyond = x < -w || x > kWidth + w || y < -h || y > kHeight + h;
    ASSERT_EQ(beyond, c.ends) << c.where << ": the case does not test what it says";
    const bool outside = x < 0 || x > kWidth || y < 0 || y > kHeight;
    ASSERT_TRUE(outside) << c.where;
    EXPECT_EQ(f.ImagePlacedAnew(FlyingObject{c.x, 0, c.y, 0, kDepth}), c.ends) << c.where;
  }
}

}  // namespace
}  // namespace orbelune
