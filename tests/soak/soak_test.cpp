#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/engine_rig.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

// The largest settings for 10,000 frames; run under AddressSanitizer by
// `scripts/test.sh --asan` (which sets ORBELUNE_SOAK=1; without it the test
// is skipped, as it takes a while). Nothing may be left behind: no drawing
// object, and (under the sanitizer) no leaked memory and no stray access.
TEST(Soak, TenThousandFramesAtTheLargestSettingsLeaveNothingBehind) {
  if (!std::getenv("ORBELUNE_SOAK")) GTEST_SKIP() << "set ORBELUNE_SOAK=1 to run the soak";
  test::ReportedErrors errors;
  const int before = LiveGdiObjects();
  {
    Settings s = test::LargestSettings();
    s.Playspeed = 100;
    test::EngineRig rig(s, 640, 360);
    rig.engine.PlaceAllObjects();
    for (int frame = 0; frame < 10000; ++frame) rig.engine.NextFrame();
    EXPECT_EQ(rig.screen.Frames(), 10000);
  }
  EXPECT_EQ(LiveGdiObjects(), before);
  EXPECT_TRUE(errors.entries().empty());
}

}  // namespace
}  // namespace orbelune
