// The frame loop over the engines of several surfaces.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "support/engine_rig.h"
#include "support/simulated_time.h"

namespace orbelune {
namespace {

constexpr int kWidth = 160, kHeight = 120;

// On simulated time, so that every pass comes on its turn and draws.
struct TwoSurfaces {
  // Both rigs below are already built when this body runs. The reset comes before either engine is
  // put on simulated time, so they start from the same moment.
  TwoSurfaces() {
    test::SimulatedTime::Reset();
    for (test::EngineRig* rig : {&lead, &other}) {
      test::SimulatedTime::Drive(rig->engine);
      rig->engine.PlaceAllObjects();
    }
  }
  test::EngineRig lead{test::DefaultSettings(), kWidth, kHeight};
  test::EngineRig other{test::DefaultSettings(), kWidth, kHeight};
};

TEST(FrameLoopOverSurfaces, EveryPassDrawsOneFrameOfEachNamedEngine) {
  TwoSurfaces s;
  int passes = 0;
  RunFrameLoop(s.lead.flags, test::OnSimulatedTime(FrameLoop{[&] {
    // The fifth call sets the stop, and the engines it still returns are not drawn. That leaves 4
    // frames each, and a warp of 0.0001 * 2^4 = 0.0016.
    if (++passes > 4) s.lead.flags.StopRequested = true;
    return std::vector<Engine*>{&s.lead.engine, &s.other.engine};
  }}));
  EXPECT_EQ(s.lead.screen.Frames(), 4);
  EXPECT_EQ(s.other.screen.Frames(), 4);
  // Each engine ramps its own warp, once a frame.
  EXPECT_FLOAT_EQ(s.lead.engine.WarpFactor, 0.0016f);
  EXPECT_FLOAT_EQ(s.other.engine.WarpFactor, 0.0016f);
}

TEST(FrameLoopOverSurfaces, AnEngineNamedLaterStartsItsOwnFlightThere) {
  TwoSurfaces s;
  int passes = 0;
  RunFrameLoop(s.lead.flags, test::OnSimulatedTime(FrameLoop{[&] {
    ++passes;
    if (passes > 5) s.lead.flags.StopRequested = true;
    // Passes 1 and 2 draw the lead alone, 3 to 5 both, and the sixth stops. The other engine's 3
    // frames bring its warp to 0.0001 * 2^3 = 0.0008.
    if (passes <= 2) return std::vector<Engine*>{&s.lead.engine};
    return std::vector<Engine*>{&s.other.engine, &s.lead.engine};
  }}));
  EXPECT_EQ(s.lead.screen.Frames(), 5);
  EXPECT_EQ(s.other.screen.Frames(), 3);
  EXPECT_FLOAT_EQ(s.other.engine.WarpFactor, 0.0008f);
}

// An empty list does not end the loop: it asks again until the stop is set, and no warp moves
// meanwhile.
TEST(FrameLoopOverSurfaces, WithNothingToDrawItWaitsUntilStopped) {
  TwoSurfaces s;
  int passes = 0;
  RunFrameLoop(s.lead.flags, test::OnSimulatedTime(FrameLoop{[&] {
    if (++passes > 2) s.lead.flags.StopRequested = true;
    return std::vector<Engine*>{};
  }}));
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(s.lead.screen.Frames(), 0);
  EXPECT_FLOAT_EQ(s.lead.engine.WarpFactor, 0.0001f);
}

}  // namespace
}  // namespace orbelune
