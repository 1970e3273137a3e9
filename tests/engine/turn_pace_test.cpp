// The frame loop's turns against the refresh of the windows they draw in:
// 60 turns a second whatever the display, a frame for each refresh that has
// a newer turn to show, and one wake-up a turn. On simulated time, where
// the windows wait for their refresh on the same clock as the turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "support/engine_rig.h"
#include "support/simulated_time.h"

namespace orbelune {
namespace {
using test::SimulatedTime;

constexpr double kWarmUp = 1.0;   // seconds before the counting starts
constexpr double kCounted = 2.0;  // seconds counted

struct Counts {
  int turns = 0;
  int frames = 0;
  long blocks = 0;
};

// A flight on a window of a display at `hertz`.
struct PacedRig : test::EngineRig {
  PacedRig(double hertz, std::int16_t speed = 70, RunMode mode = RunMode::FullScreen)
      : EngineRig(WithSpeed(speed), 160, 120, mode) {
    screen.PaceAt(hertz, SimulatedTime::Pacer());
    SimulatedTime::Drive(engine);
    engine.PlaceAllObjects();
  }
  static Settings WithSpeed(std::int16_t speed) {
    Settings s = test::DefaultSettings();
    s.Playspeed = speed;
    return s;
  }
  Counts Now() const { return {screen.Turns(), screen.Frames(), SimulatedTime::blocks}; }
};

// Runs the loop over `rigs` (the first one leads) for the warm-up and the
// counted seconds; `beforePass` runs at the start of every pass with the
// seconds since the start. Returns what each rig counted meanwhile.
std::vector<Counts> Fly(const std::vector<PacedRig*>& rigs,
                        const std::function<void(double)>& beforePass = {}) {
  const double start = SimulatedTime::now;
  std::vector<Counts> from, to;
  std::vector<Engine*> engines;
  for (PacedRig* rig : rigs) engines.push_back(&rig->engine);
  auto note = [&](std::vector<Counts>& into) {
    for (PacedRig* rig : rigs) into.push_back(rig->Now());
  };
  RunFrameLoop(rigs.front()->flags, test::OnSimulatedTime(FrameLoop{
                                        [&] { return engines; },
                                        [&] {
                                          const double t = SimulatedTime::now - start;
                                          if (beforePass) beforePass(t);
                                          if (from.empty() && t >= kWarmUp) note(from);
                                          if (t < kWarmUp + kCounted) return true;
                                          note(to);
                                          return false;
                                        }}));
  std::vector<Counts> counted;
  for (std::size_t i = 0; i < rigs.size(); ++i)
    counted.push_back({to[i].turns - from[i].turns, to[i].frames - from[i].frames,
                       to[i].blocks - from[i].blocks});
  return counted;
}

int PerSecond(double hertz) { return static_cast<int>(std::lround(std::min(hertz, 60.0))); }

struct Display {
  double hertz;
  std::int16_t speed;  // 100: no FrameDelay, so nothing but the turns waits
  RunMode mode;
};

class OnEveryDisplay : public ::testing::TestWithParam<Display> {
 protected:
  void SetUp() override { SimulatedTime::Reset(); }
};

TEST_P(OnEveryDisplay, SixtyTurnsASecondAndAFrameForEachRefreshUpToThem) {
  const Display d = GetParam();
  PacedRig rig(d.hertz, d.speed, d.mode);
  const Counts c = Fly({&rig}).front();
  EXPECT_NEAR(c.turns, 60 * kCounted, 1);
  EXPECT_NEAR(c.frames, PerSecond(d.hertz) * kCounted, 1);
  // One block a turn: the pass sleeps until its turn, or its window's
  // refresh within it, and the frame is then shown without a wait.
  EXPECT_LE(c.blocks, c.turns + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, OnEveryDisplay,
    ::testing::Values(Display{30, 70, RunMode::FullScreen}, Display{50, 70, RunMode::FullScreen},
                      Display{60, 70, RunMode::FullScreen}, Display{75, 70, RunMode::FullScreen},
                      Display{144, 70, RunMode::FullScreen}, Display{240, 70, RunMode::FullScreen},
                      Display{30, 100, RunMode::FullScreen}, Display{144, 100, RunMode::FullScreen},
                      Display{50, 100, RunMode::FullScreen}, Display{30, 70, RunMode::Preview},
                      Display{144, 1, RunMode::Preview}));

// One loop drives the flights of every monitor: each flies 60 turns a
// second and each window gets the frames its own refresh shows.
TEST(TurnsOverMonitors, EveryMonitorFliesAtTheSameSpeedWhateverItsRefresh) {
  const std::pair<double, double> pairs[] = {{60, 144}, {144, 60}, {144, 30}, {30, 75}, {50, 60}};
  for (const auto& [lead, other] : pairs) {
    SCOPED_TRACE(testing::Message() << lead << " Hz and " << other << " Hz");
    SimulatedTime::Reset();
    PacedRig first(lead), second(other);
    const std::vector<Counts> c = Fly({&first, &second});
    EXPECT_NEAR(c[0].turns, 60 * kCounted, 1);
    EXPECT_EQ(c[1].turns, c[0].turns);
    EXPECT_NEAR(c[0].frames, PerSecond(lead) * kCounted, 1);
    EXPECT_NEAR(c[1].frames, PerSecond(other) * kCounted, 1);
    EXPECT_LE(c[0].blocks, c[0].turns + 1);
  }
}

// A pass that comes late (a slow frame, a busy machine) catches the turns
// up without drawing them; a long pause (a dialog over the show) is not
// caught up: the run goes on from where it stopped.
TEST(TurnsAfterAStall, AShortOneIsCaughtUpWithoutDrawingALongOneIsNot) {
  const struct {
    double stall;
    int turns;   // in the counted seconds, which hold the stall
    int frames;  // the frames among them
  } cases[] = {{0.05, 120, 117}, {0.5, 90, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "a stall of " << c.stall << " s");
    SimulatedTime::Reset();
    PacedRig rig(60);
    bool stalled = false;
    const Counts n = Fly({&rig}, [&](double t) {
      if (stalled || t < kWarmUp + 0.5) return;
      stalled = true;
      SimulatedTime::now += c.stall;
    }).front();
    EXPECT_NEAR(n.turns, c.turns, 1);
    EXPECT_NEAR(n.frames, c.frames, 1);
  }
}

}  // namespace
}  // namespace orbelune
