#include <gtest/gtest.h>

#include <QTimer>
#include <vector>

#include "engine/engine.h"
#include "support/engine_rig.h"
#include "support/simulated_time.h"
#include "platform/clock.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {

// A clock that reads out a list of values and then stays at the last one.
struct ListClock {
  std::vector<float> values;
  int reads = 0;
  float operator()() {
    const float v = values[std::min<std::size_t>(reads, values.size() - 1)];
    ++reads;
    return v;
  }
};

struct Waiter : test::BareEngine {
  explicit Waiter(ListClock& c) { engine.SetClock([&c] { return c(); }); }
};

TEST(FrameWait, AcrossMidnight) {
  ListClock clock{{86399.99f, 0.02f}};
  Waiter w(clock);
  w.engine.FrameWait(0.025f);  // 0.02 after 86399.99 is about 0.03 later
  EXPECT_EQ(clock.reads, 2);
  EXPECT_FALSE(w.engine.FrameWaitBusy);
}

TEST(FrameWait, AcrossMidnightUntilTheDelayHasPassed) {
  ListClock clock{{86399.99f, 0.01f, 0.03f, 0.045f, 0.06f}};
  Waiter w(clock);
  w.engine.FrameWait(0.05f);
  EXPECT_EQ(clock.reads, 4);  // elapsed 0.018, 0.038, then 0.053
}

// A single-precision reading steps by up to 7.8 ms late in the day, far more
// than the delay: the wait blocks until the reading has moved instead of
// waking every millisecond until it does.
TEST(FrameWait, WakesAtMostTwiceWhateverTheTimeOfDay) {
  for (const double timeOfDay : {600.0, 43200.5, 79200.25, 86399.0}) {
    test::BareEngine bare;
    const double origin = MonotonicSeconds();
    int reads = 0;
    bare.engine.SetClock([&] {
      ++reads;
      return timeOfDay + (MonotonicSeconds() - origin);
    });
    bare.engine.FrameWait(0.00052f);
    EXPECT_LE(reads, 3) << "at " << timeOfDay << " s: the start and at most two turns";
    EXPECT_GE(reads, 2) << "at " << timeOfDay << " s";
  }
}

// Where the window will show the next frame only later than the delay ends,
// the wait blocks on until then, in one turn: the frame drawn after it is
// shown at once instead of waiting again.
TEST(FrameWait, BlocksOnUntilTheWindowTakesTheNextFrame) {
  test::EngineRig rig(test::DefaultSettings(), 200, 150);
  int reads = 0;
  rig.engine.SetClock([&] {
    ++reads;
    return ExactClockSeconds();
  });
  rig.screen.dueIn = 0.08;
  // Nothing left over (the text canvas's own timers) to end the block early:
  // until a wait of 50 ms sees no event.
  for (int i = 0; i < 40; ++i) {
    const double before = MonotonicSeconds();
    WaitForEvents(0.05);
    if (MonotonicSeconds() - before >= 0.045) break;
  }
  const double start = MonotonicSeconds();
  rig.engine.FrameWait(0.00052f);
  EXPECT_GE(MonotonicSeconds() - start, 0.07);
  EXPECT_LE(reads, 3) << "the start and at most two turns";
}

TEST(FrameWait, ReturnsAtOnceWhenStoppedBusyOrWithoutDelay) {
  ListClock clock{{100.0f}};
  Waiter w(clock);
  w.flags.StopRequested = true;
  w.engine.FrameWait(0.5f);
  w.flags.StopRequested = false;
  w.engine.FrameWait(0.0f);
  w.engine.FrameWait(-1.0f);
  w.engine.FrameWaitBusy = true;
  w.engine.FrameWait(0.5f);
  EXPECT_EQ(clock.reads, 0);
}

TEST(FrameWait, AHandlerSettingMouseExitEndsABlockedWait) {
  test::BareEngine bare;
  Engine& engine = bare.engine;
  RunFlags& flags = bare.flags;
  // The handler runs inside the wait, which blocks on the event queue.
  QTimer::singleShot(20, [&] { flags.MouseExit = true; });
  const double start = MonotonicSeconds();
  engine.FrameWait(30.0f);
  EXPECT_TRUE(flags.MouseExit);
  EXPECT_LT(MonotonicSeconds() - start, 20.0) << "the wait went on after MouseExit";
  EXPECT_FALSE(engine.FrameWaitBusy);
}

TEST(FrameWait, MouseExitSetDuringATurnEndsItWithoutBlocking) {
  ListClock clock{{100.0f}};
  Waiter w(clock);
  w.engine.SetClock([&] {
    if (clock.reads == 1) w.flags.MouseExit = true;
    return clock();
  });
  w.engine.FrameWait(30.0f);
  EXPECT_EQ(clock.reads, 2);
  EXPECT_FALSE(w.flags.StopRequested);
}

TEST(RunFrameLoop, PreviewEndsWhenItsParentIsGone) {
  test::BareEngine bare(test::AtSpeed(70));
  Engine& engine = bare.engine;
  engine.PrepareRun(RunMode::Preview);
  int passes = 0;
  test::RunAlone(bare.flags, engine, [&] { return ++passes < 5; });
  EXPECT_EQ(passes, 5);
  EXPECT_FLOAT_EQ(engine.WarpFactor, 0.016f);  // four frames were drawn
}

// Without a delay (speed 100) nothing waits between passes but the turns:
// the yield after a pass blocks until the next one is due, once, and a
// window that takes a frame only every 0.05 s gets the frame of one turn in
// three.
TEST(RunFrameLoop, WithoutDelayAPassWaitsOnlyForTheNextTurn) {
  using test::SimulatedTime;
  SimulatedTime::Reset();
  Settings settings = test::DefaultSettings();
  settings.Playspeed = 100;
  test::EngineRig rig(settings, 200, 150);
  ASSERT_EQ(rig.engine.FrameDelay, 0.0f);
  rig.screen.PaceAt(20.0, SimulatedTime::Pacer());
  SimulatedTime::Drive(rig.engine);
  rig.engine.PlaceAllObjects();
  const double end = SimulatedTime::now + 0.3 - 1e-9;
  RunFrameLoop(rig.flags, test::OnSimulatedTime(FrameLoop{
                              [&] { return std::vector<Engine*>{&rig.engine}; },
                              [&] { return SimulatedTime::now < end; }}));
  EXPECT_EQ(rig.screen.Turns(), 18);
  EXPECT_EQ(rig.screen.Frames(), 6);
  EXPECT_EQ(SimulatedTime::blocks, 18) << "one block a turn, and none before a frame";
}

TEST(RunFrameLoop, EndsAtOnceWhenStopRequested) {
  test::BareEngine bare(test::AtSpeed(100));
  Engine& engine = bare.engine;
  engine.PrepareRun(RunMode::FullScreen);
  bare.flags.StopRequested = true;
  test::RunAlone(bare.flags, engine);
  EXPECT_FLOAT_EQ(engine.WarpFactor, 0.0001f);
}

}  // namespace
}  // namespace orbelune
