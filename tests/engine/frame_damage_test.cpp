#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/engine_rig.h"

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

// The box around the pixels that are not the black a clear writes; empty
// (right <= left) when there are none.
RECT NonBlackBox(const std::vector<std::uint32_t>& pixels, int width) {
  RECT box{width, static_cast<int>(pixels.size()) / width, 0, 0};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == 0xFF000000u) continue;
    const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
    box = RECT{std::min<std::int32_t>(box.left, x), std::min<std::int32_t>(box.top, y),
               std::max<std::int32_t>(box.right, x + 1), std::max<std::int32_t>(box.bottom, y + 1)};
  }
  return box;
}

// The box around two boxes (an empty one, as NonBlackBox makes it, adds none).
RECT Around(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

bool Inside(int x, int y, const RECT& r) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool Within(const RECT& a, const RECT& b) {
  return a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
}

// A text image copies its whole cell, black around the letters: only where
// the last frame or this one left anything but black can the window change,
// and only there is anything presented. (Frames whose image the surface's
// edge cuts are passed over: there the box of what is left of the letters
// may be smaller than the part of their box that was presented.)
TEST(FrameDamage, OnlyWhereEitherFrameIsNotBlackIsPresented) {
  Settings s = test::DefaultSettings();
  s.UserText = "_";
  s.NumPics = 1;
  s.StarEnabl = 0;
  s.ShadEnabl = 0;
  constexpr int kWidth = 640, kHeight = 480;
  constexpr int kCell = 60;  // more than any cell of the message is wide or high
  constexpr std::uint32_t kMarker = 0x12ABCDEF;
  EngineRig rig(s, kWidth, kHeight);
  rig.engine.SetClock([calls = 0]() mutable { return 3600.0 + ++calls * 0.004; });
  rig.engine.PlaceAllObjects();
  for (int i = 0; i < 5; ++i) rig.engine.NextFrame();
  const RECT inner{kCell, kCell, kWidth - kCell, kHeight - kCell};
  int checked = 0, presented = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const RECT before = NonBlackBox(rig.BackBuffer(), kWidth);
    rig.screen.Mark(kMarker);
    rig.engine.NextFrame();
    const RECT after = NonBlackBox(rig.BackBuffer(), kWidth);
    const RECT changed = Around(before, after);
    if (changed.right <= changed.left || !Within(changed, inner)) continue;
    ++checked;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (rig.screen.At(x, y) == kMarker) continue;
        ++presented;
        ASSERT_TRUE(Inside(x, y, changed)) << "frame " << frame << ": " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(checked, 50);
  EXPECT_GT(presented, 0);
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
