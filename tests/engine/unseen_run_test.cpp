// A run that nobody can see takes no turns: it waits, and goes on from where
// it stopped once it can be seen again.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "support/engine_rig.h"
#include "support/simulated_time.h"

namespace orbelune {
namespace {

constexpr int kWidth = 152, kHeight = 112;
constexpr int kFrames = 12;
constexpr int kHiddenAfter = 5;     // frames shown before nobody can see the run
constexpr double kHidden = 1.5 * kUnseenWait;  // seconds for which nobody can

// A preview run whose clock moves by the reading, so that two runs that take
// the same turns read the same times and draw the same frames. Its loop
// runs on simulated time: every pass comes on its turn.
struct PreviewRun : test::EngineRig {
  PreviewRun() : EngineRig(test::DefaultSettings(), kWidth, kHeight, RunMode::Preview) {
    engine.SetClock([calls = 0]() mutable { return 3600.0 + ++calls * 0.004; });
    engine.PlaceAllObjects();
  }
  // The run ends once it has shown kFrames frames.
  bool ParentAlive() const { return screen.Frames() < kFrames; }
};

void RunAlone(PreviewRun& run, std::function<bool()> goesOn, std::function<bool()> seen) {
  RunFrameLoop(run.flags, test::OnSimulatedTime(FrameLoop{
                              [&run] { return std::vector<Engine*>{&run.engine}; },
                              std::move(goesOn), std::move(seen)}));
}

TEST(UnseenRun, WaitsWithoutFramesThenGoesOnAsIfThereHadBeenNoPause) {
  test::SimulatedTime::Reset();
  PreviewRun seen, paused;
  RunAlone(seen, [&] { return seen.ParentAlive(); }, {});

  std::vector<int> framesWhileHidden;  // the frames shown, at every look while hidden
  double hiddenSince = -1.0;
  int framesWhenShownAgain = -1;
  RunAlone(
      paused, [&] { return paused.ParentAlive(); },
      [&] {
        if (paused.screen.Frames() < kHiddenAfter || framesWhenShownAgain >= 0) return true;
        if (hiddenSince < 0) hiddenSince = test::SimulatedTime::now;
        framesWhileHidden.push_back(paused.screen.Frames());
        if (test::SimulatedTime::now - hiddenSince < kHidden) return false;
        framesWhenShownAgain = paused.screen.Frames();
        return true;
      });

  // Nothing was drawn while hidden, and the run looked again only after a
  // wait (one may end early on an event left over from before): at 0 and
  // kUnseenWait, then shown at 2 kUnseenWait.
  EXPECT_EQ(framesWhileHidden, std::vector<int>(framesWhileHidden.size(), kHiddenAfter));
  EXPECT_GE(framesWhileHidden.size(), 2u) << "the hidden run did not wait between looks";
  EXPECT_LE(framesWhileHidden.size(), 3u) << "the hidden run looked too often";
  EXPECT_EQ(framesWhenShownAgain, kHiddenAfter);
  // The same frames as the run that was never hidden: no jump, no catching up.
  EXPECT_EQ(paused.screen.Frames(), kFrames);
  EXPECT_EQ(paused.screen.Turns(), kFrames) << "turns were caught up without their frames";
  EXPECT_EQ(paused.screen.Pixels(), seen.screen.Pixels());
  EXPECT_EQ(paused.engine.WarpFactor, seen.engine.WarpFactor);
  for (std::size_t i = 1; i < seen.engine.ImageObjects.size(); ++i) {
    const FlyingObject &a = paused.engine.ImageObjects[i], &b = seen.engine.ImageObjects[i];
    EXPECT_EQ(a.X, b.X) << "image " << i;
    EXPECT_EQ(a.Depth, b.Depth) << "image " << i;
  }
}

// While hidden it still ends at its next look, on a stop or its parent's end.
TEST(UnseenRun, EndsWhileHiddenOnAStopOrTheParentsEnd) {
  for (const bool parentGone : {false, true}) {
    SCOPED_TRACE(parentGone ? "parent gone" : "stop requested");
    test::SimulatedTime::Reset();
    PreviewRun run;
    int looks = 0;
    bool ended = false;
    RunAlone(
        run, [&] { return !(ended && parentGone); },
        [&] {
          ended = true;  // while it waits, as a signal or the parent's end comes
          if (!parentGone) run.flags.StopRequested = true;
          return ++looks > 2;  // seen again later: too late, had it not ended
        });
    EXPECT_EQ(looks, 1);
    EXPECT_EQ(run.screen.Frames(), 0);
  }
}

}  // namespace
}  // namespace orbelune
