#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orbelune {
namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Simulated time: the wait blocks until its time is up or an event arrives
// (`eventEvery` seconds after the wait began, when set), and drawing a frame
// advances the clock by the frame's drawing time.
struct SimulatedTime {
  static inline double now = 0.0;
  static inline double eventEvery = 0.0;
  static inline std::vector<double> waits;

  static double Clock() { return now; }
  static void Wait(double seconds) {
    waits.push_back(seconds);
    now += eventEvery > 0.0 ? std::min(seconds, eventEvery) : seconds;
  }
  static void Reset(double start) {
    now = start;
    eventEvery = 0.0;
    waits.clear();
  }
};

// Draws and presents frames with the given drawing times; returns the time
// of every present.
std::vector<double> PresentTimes(const std::vector<double>& drawing) {
  FramePacer pacer(&SimulatedTime::Clock, &SimulatedTime::Wait);
  std::vector<double> presents;
  for (const double d : drawing) {
    SimulatedTime::now += d;
    pacer.BeforePresent(kPeriod);
    presents.push_back(SimulatedTime::now);
  }
  return presents;
}

// Which refresh period, counted from the first present, each present lies in
// (a present a little before its beat counts in that beat's period).
std::vector<long> Periods(const std::vector<double>& presents) {
  std::vector<long> periods;
  for (const double t : presents)
    periods.push_back(
        std::lround(std::floor((t - presents[0] + FramePacer::kEarly) / kPeriod + 1e-6)));
  return periods;
}

struct Cadence {
  double drawing;     // seconds each frame takes before it is presented
  double eventEvery;  // events that wake the wait early (0: none)
  long perSecond;     // presents in one second
};

class SteadyDrawing : public ::testing::TestWithParam<Cadence> {};

// The drawing time is absorbed by the beat, however often events wake the
// wait: 60 frames a second, each in a refresh period of its own; a machine
// too slow for that shows each frame as soon as it is drawn.
TEST_P(SteadyDrawing, KeepsOneFrameAPeriod) {
  const Cadence c = GetParam();
  SimulatedTime::Reset(1000.0);
  SimulatedTime::eventEvery = c.eventEvery;
  const std::vector<double> presents = PresentTimes(std::vector<double>(121, c.drawing));
  const std::vector<long> periods = Periods(presents);
  for (std::size_t k = 1; k < periods.size(); ++k)
    EXPECT_GT(periods[k], periods[k - 1]) << "present " << k;
  const double second = presents[0] + 1.0 - kPeriod / 2;
  EXPECT_EQ(std::count_if(presents.begin(), presents.end(), [&](double t) { return t < second; }),
            c.perSecond);
}

INSTANTIATE_TEST_SUITE_P(FramePacer, SteadyDrawing,
                         ::testing::Values(Cadence{0.0005, 0.0, 60}, Cadence{0.005, 0.0, 60},
                                           Cadence{0.016, 0.0, 60}, Cadence{0.005, 0.003, 60},
                                           Cadence{0.005, 0.0001, 60}, Cadence{0.020, 0.0, 50},
                                           Cadence{0.020, 0.003, 50}));

// Without events a frame waits once, blocking for the rest of its period; the
// first frame does not wait.
TEST(FramePacer, BlocksOnceForTheRestOfThePeriod) {
  SimulatedTime::Reset(50.0);
  PresentTimes({0.001, 0.004, 0.004, 0.004});
  ASSERT_EQ(SimulatedTime::waits.size(), 3u);
  for (const double w : SimulatedTime::waits) EXPECT_NEAR(w, kPeriod - 0.004, 1e-9);
}

// After a stall the frames come back on the beat, one per period: no burst
// catches up the periods that were missed.
TEST(FramePacer, StallSkipsBeatsWithoutABurst) {
  SimulatedTime::Reset(7.0);
  std::vector<double> drawing(30, 0.002);
  drawing[10] = 0.090;
  const std::vector<long> periods = Periods(PresentTimes(drawing));
  for (std::size_t k = 1; k < 10; ++k) EXPECT_EQ(periods[k], static_cast<long>(k));
  EXPECT_EQ(periods[10], 14);  // 9 periods and 0.090 s after the first present
  for (std::size_t k = 11; k < periods.size(); ++k) EXPECT_EQ(periods[k], periods[k - 1] + 1);
}

// A frame that comes just before its beat is shown at once, on that beat: the
// next one is due a period after it. The time until a frame is shown without
// waiting is what a wait before drawing it may last.
TEST(FramePacer, AFrameJustBeforeItsBeatIsShownAtOnce) {
  SimulatedTime::Reset(20.0);
  FramePacer pacer(&SimulatedTime::Clock, &SimulatedTime::Wait);
  EXPECT_EQ(pacer.SecondsUntilDue(kPeriod), 0.0) << "the first frame is due at once";
  pacer.BeforePresent(kPeriod);
  EXPECT_NEAR(pacer.SecondsUntilDue(kPeriod), kPeriod - FramePacer::kEarly, 1e-9);
  SimulatedTime::now += pacer.SecondsUntilDue(kPeriod) + 1e-9;
  pacer.BeforePresent(kPeriod);
  EXPECT_TRUE(SimulatedTime::waits.empty());
  EXPECT_NEAR(pacer.SecondsUntilDue(kPeriod), kPeriod, 1e-8);
  SimulatedTime::now += 0.004;
  pacer.BeforePresent(kPeriod);
  ASSERT_EQ(SimulatedTime::waits.size(), 1u) << "earlier than that, it waits";
  EXPECT_NEAR(SimulatedTime::now, 20.0 + 2 * kPeriod, 1e-9);
  SimulatedTime::now += 1.0;
  EXPECT_EQ(pacer.SecondsUntilDue(kPeriod), 0.0) << "a late frame is shown at once";
}

// Restart makes the next frame due at once and starts a new beat from it.
TEST(FramePacer, RestartStartsANewBeat) {
  SimulatedTime::Reset(3.0);
  FramePacer pacer(&SimulatedTime::Clock, &SimulatedTime::Wait);
  pacer.BeforePresent(kPeriod);
  pacer.BeforePresent(kPeriod);
  EXPECT_NEAR(SimulatedTime::now, 3.0 + kPeriod, 1e-9);
  SimulatedTime::now += 5.0;
  pacer.Restart();
  pacer.BeforePresent(kPeriod);
  EXPECT_NEAR(SimulatedTime::now, 8.0 + kPeriod, 1e-9);
  pacer.BeforePresent(kPeriod);
  EXPECT_NEAR(SimulatedTime::now, 8.0 + 2 * kPeriod, 1e-9);
}

}  // namespace
}  // namespace orbelune
