// The beat of the turns on its own, on simulated time.
#include "engine/turn_beat.h"

#include <gtest/gtest.h>

#include "support/simulated_time.h"

namespace orbelune {
namespace {
using test::SimulatedTime;

TurnBeat Beat() { return TurnBeat(&SimulatedTime::Clock, &SimulatedTime::Wait); }

// A turn is due a period after the last one, counted from its due time, not
// from when it was taken: the turns keep their beat when passes come late.
TEST(TurnBeat, EachTurnIsDueAPeriodAfterTheLastOnesDueTime) {
  SimulatedTime::Reset();
  TurnBeat turns = Beat();
  EXPECT_EQ(turns.SecondsUntilPass(), 0.0) << "the first turn is due at once";
  turns.Take();
  EXPECT_NEAR(turns.SecondsUntilPass(), TurnBeat::kPeriod, 1e-9);
  SimulatedTime::now += TurnBeat::kPeriod + 0.005;  // a pass 5 ms late
  turns.Take();
  EXPECT_NEAR(turns.SecondsUntilPass(), TurnBeat::kPeriod - 0.005, 1e-9);
}

// After a pause, Restart starts a new beat: the next turn is due at once
// and the one after a period later, with nothing to catch up.
TEST(TurnBeat, RestartStartsANewBeatInsteadOfCatchingUp) {
  SimulatedTime::Reset();
  TurnBeat late = Beat(), restarted = Beat();
  late.Take();
  restarted.Take();
  SimulatedTime::now += 3.5 * TurnBeat::kPeriod;
  late.Take();
  EXPECT_FALSE(late.Presents(0.0)) << "a late turn is caught up without its frame";
  EXPECT_EQ(late.SecondsUntilPass(), 0.0);
  restarted.Restart();
  EXPECT_EQ(restarted.SecondsUntilPass(), 0.0);
  restarted.Take();
  EXPECT_TRUE(restarted.Presents(0.0));
  EXPECT_NEAR(restarted.SecondsUntilPass(), TurnBeat::kPeriod, 1e-9);
}

// A window gets the turn's frame when it shows it before the next turn is
// due, by more than the margin; the next pass waits for a window that shows
// its frame within the next turn's time.
TEST(TurnBeat, AWindowGetsTheFrameItShowsBeforeTheNextTurn) {
  const struct {
    double shownIn;  // seconds from the turn until the window shows a frame
    bool presents;
    double nextPass;  // seconds from the turn until the next pass
  } cases[] = {
      {0.0, true, TurnBeat::kPeriod},
      {0.010, true, TurnBeat::kPeriod},
      {TurnBeat::kPeriod - TurnBeat::kMargin - 1e-4, true, TurnBeat::kPeriod},
      {TurnBeat::kPeriod - TurnBeat::kMargin + 1e-4, false, TurnBeat::kPeriod},
      {0.025, false, 0.025},
      {2 * TurnBeat::kPeriod - TurnBeat::kMargin + 1e-4, false, TurnBeat::kPeriod},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "shown in " << c.shownIn << " s");
    SimulatedTime::Reset();
    TurnBeat turns = Beat();
    turns.Take();
    EXPECT_EQ(turns.Presents(c.shownIn), c.presents);
    turns.AwaitShown(c.shownIn);
    EXPECT_NEAR(turns.SecondsUntilPass(), c.nextPass, 1e-5);
  }
}

}  // namespace
}  // namespace orbelune
