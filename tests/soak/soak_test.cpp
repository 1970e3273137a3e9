#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "support/engine_rig.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

// The largest settings at the fastest speed: the most objects and the most
// placements a frame.
Settings Busiest() {
  Settings s = test::LargestSettings();
  s.Playspeed = 100;
  return s;
}

// The largest settings for 10,000 frames; run under AddressSanitizer by
// `scripts/test.sh --asan` (which sets ORBELUNE_SOAK=1; without it the test
// is skipped, as it takes a while). Nothing may be left behind: no drawing
// object, and (under the sanitizer) no leaked memory and no stray access.
TEST(Soak, TenThousandFramesAtTheLargestSettingsLeaveNothingBehind) {
  if (!std::getenv("ORBELUNE_SOAK")) GTEST_SKIP() << "set ORBELUNE_SOAK=1 to run the soak";
  test::ReportedErrors errors;
  const int before = LiveGdiObjects();
  {
    test::EngineRig rig(Busiest(), 640, 360);
    rig.engine.PlaceAllObjects();
    for (int frame = 0; frame < 10000; ++frame) rig.engine.NextFrame();
    EXPECT_EQ(rig.screen.Frames(), 10000);
  }
  EXPECT_EQ(LiveGdiObjects(), before);
  EXPECT_TRUE(errors.entries().empty());
}

// Bytes the program holds from the heap now, where the C library tells
// (not under the sanitizer, which keeps a heap of its own).
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsHeap = true;
std::size_t HeapInUse() { return mallinfo2().uordblks; }
#else
constexpr bool kCountsHeap = false;
std::size_t HeapInUse() { return 0; }
#endif

// The short soak of every test run: runs one after another, as the setup
// dialog's test runs and the daemon's restarts make them, each of a few
// hundred frames. No drawing object is left, and the heap does not grow:
// not from frame to frame (a frame allocates nothing), not from run to run
// once the first runs have filled the toolkit's caches. A leak grows the heap
// in every run; a cache that the toolkit fills once more (which a loaded
// machine can bring about) grows it in one, so some run after the warm ones
// has to leave the heap as it found it.
TEST(Soak, RunAfterRunTheHeapDoesNotGrow) {
  test::ReportedErrors errors;
  const int objects = LiveGdiObjects();
  constexpr int kRuns = 6, kFrames = 200, kWarmRuns = 2;
  constexpr std::size_t kNoise = 1024;
  std::size_t before = 0, leastGrowth = SIZE_MAX;
  for (int run = 0; run < kRuns; ++run) {
    {
      test::EngineRig rig(Busiest(), 320, 200);
      rig.engine.PlaceAllObjects();
      std::size_t early = 0;
      for (int frame = 1; frame <= kFrames; ++frame) {
        rig.engine.NextFrame();
        if (frame == 20) early = HeapInUse();
      }
      ASSERT_EQ(rig.screen.Frames(), kFrames);
      if (kCountsHeap) {
        EXPECT_EQ(HeapInUse(), early) << "frames of run " << run << " allocated memory";
      }
    }
    ASSERT_EQ(LiveGdiObjects(), objects) << "after run " << run;
    const std::size_t after = HeapInUse();
    if (run >= kWarmRuns) leastGrowth = std::min(leastGrowth, after > before ? after - before : 0);
    before = after;
  }
  if (kCountsHeap) {
    EXPECT_LE(leastGrowth, kNoise) << "every run after the warm ones grew the heap, at least by "
                                   << leastGrowth << " bytes";
  }
  EXPECT_TRUE(errors.entries().empty());
}

}  // namespace
}  // namespace orbelune
