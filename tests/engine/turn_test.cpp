// A turn whose frame no window takes: the objects move exactly as in a turn
// that draws, and the next frame drawn is exactly the one of its own turn.
#include <gtest/gtest.h>

#include <vector>

#include "support/engine_rig.h"

namespace orbelune {
namespace {

constexpr int kWidth = 200, kHeight = 150;
constexpr int kTurns = 240;

struct Rig : test::EngineRig {
  explicit Rig(const Settings& s) : EngineRig(s, kWidth, kHeight) {
    // Time depends only on how often the clock is read: each rig has its own count, and the first
    // reading gives 7200.003. Two rigs therefore see equal times only while they have made equally
    // many readings.
    engine.SetClock([calls = 0]() mutable { return 7200.0 + ++calls * 0.003; });
    engine.PlaceAllObjects();
  }
};

// Entry 0 is left out of the comparison. A size mismatch ends only this helper, before it can
// index past the shorter list; the calling test goes on.
void ExpectSameObjects(const std::vector<FlyingObject>& a, const std::vector<FlyingObject>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 1; i < a.size(); ++i) {
    EXPECT_EQ(a[i].X, b[i].X) << "object " << i;
    EXPECT_EQ(a[i].Y, b[i].Y) << "object " << i;
    EXPECT_EQ(a[i].XStep, b[i].XStep) << "object " << i;
    EXPECT_EQ(a[i].Depth, b[i].Depth) << "object " << i;
  }
}

TEST(Turn, WithoutAFrameMovesAsAFrameDoesAndTheNextFrameIsExact) {
  const struct {
    const char* name;
    int every;  // one turn in `every` presents its frame
  } patterns[] = {{"every other turn", 2}, {"one turn in three", 3}, {"one turn in seven", 7}};
  for (const auto& p : patterns) {
    SCOPED_TRACE(p.name);
    Rig drawn(test::LargestSettings()), some(test::LargestSettings());
    for (int turn = 1; turn <= kTurns; ++turn) {
      drawn.engine.Turn(true);
      // With `every` at 7 the frames fall on turns 7, 14 and so on to 238, which makes 240 / 7 =
      // 34 by integer division. Turns 239 and 240 then pass without a frame, so the object checks
      // after the loop also cover undrawn movement.
      const bool present = turn % p.every == 0;
      some.engine.Turn(present);
      if (present) {
        ASSERT_EQ(some.screen.Pixels(), drawn.screen.Pixels()) << "turn " << turn;
      }
    }
    EXPECT_EQ(some.screen.Frames(), kTurns / p.every);
    EXPECT_EQ(some.screen.Turns(), kTurns) << "the window is told of every turn";
    EXPECT_EQ(some.engine.WarpFactor, drawn.engine.WarpFactor);
    ExpectSameObjects(some.engine.ImageObjects, drawn.engine.ImageObjects);
    ExpectSameObjects(some.engine.StarObjects, drawn.engine.StarObjects);
  }
}

TEST(Turn, WithoutAFrameDrawsNothingIntoTheBackBuffer) {
  Rig rig(test::LargestSettings());
  rig.engine.Turn(true);
  // A copy taken after one drawn turn, which is also the single frame counted at the end.
  const std::vector<std::uint32_t> before = rig.BackBuffer();
  for (int turn = 0; turn < 5; ++turn) rig.engine.Turn(false);
  EXPECT_EQ(rig.BackBuffer(), before);
  EXPECT_EQ(rig.screen.Frames(), 1);
}

}  // namespace
}  // namespace orbelune
