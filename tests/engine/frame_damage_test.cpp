#include <gtest/gtest.h>

#include "engine/engine_rig.h"

namespace orbelune {
namespace {
using test::EngineRig;

// The same run twice, from the same generator state and the same clock: once
// clearing and presenting only what changed, once clearing and presenting
// everything. Now and then a frame is abandoned half-way (StopRequested set
// from inside it, as a handler would between two frames of a real run).
TEST(FrameDamage, EveryFrameMatchesTheFullClearPixelForPixel) {
  Settings s = test::LargestSettings();
  s.Playspeed = 100;  // the fastest flights: the most placements a frame
  EngineRig changed(s, 300, 200), whole(s, 300, 200);
  whole.engine.FullClearEachFrame = true;
  auto clockFor = [](EngineRig& rig) {
    return [&rig, calls = 0]() mutable {
      if (++calls % 997 == 0) rig.flags.StopRequested = true;  // abandons this frame
      return 1000.0f + static_cast<float>(calls) * 0.001f;
    };
  };
  changed.engine.SetClock(clockFor(changed));
  whole.engine.SetClock(clockFor(whole));
  changed.engine.PlaceAllObjects();
  whole.engine.PlaceAllObjects();
  int abandoned = 0;
  for (int frame = 0; frame < 400; ++frame) {
    const int shown = changed.screen.Frames();
    changed.engine.NextFrame();
    whole.engine.NextFrame();
    if (changed.flags.StopRequested) {
      ASSERT_TRUE(whole.flags.StopRequested);
      EXPECT_EQ(changed.screen.Frames(), shown) << "an abandoned frame is not shown";
      changed.flags.StopRequested = whole.flags.StopRequested = false;
      ++abandoned;
    }
    ASSERT_EQ(changed.BackBuffer(), whole.BackBuffer()) << "frame " << frame;
    ASSERT_EQ(changed.screen.Pixels(), whole.screen.Pixels()) << "frame " << frame;
  }
  EXPECT_GT(abandoned, 3);
}

TEST(FrameDamage, ResizingTheSurfaceRepaintsAllOfIt) {
  EngineRig rig(test::DefaultSettings(), 200, 150);
  rig.engine.PlaceAllObjects();
  for (int i = 0; i < 20; ++i) rig.engine.NextFrame();
  rig.engine.SetSurfaceSize(180, 150);
  rig.engine.NextFrame();
  // Column 180 onwards is outside the new surface: it is neither cleared nor
  // shown again, while everything inside was presented whole.
  const auto frame = rig.BackBuffer();
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 180; ++x) ASSERT_EQ(rig.screen.At(x, y), frame[y * 180 + x]);
  }
}

}  // namespace
}  // namespace orbelune
