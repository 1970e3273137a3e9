// The rules that decide when mouse movement ends the show.
#include "hosts/exit_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbelune {
namespace {

// One mouse event: the position in pixels and the clock in seconds since midnight, which is why it
// can jump back from 86398 to 1.
struct Move {
  float x, y, clock;
};

// The moves are fed in order from `start`, and the expected values describe the state after the
// last one only.
struct Case {
  const char* name;
  ExitState start;
  std::vector<Move> moves;
  std::int16_t moveCount;
  std::int32_t firstMoveTime;
  bool stop;  // StopRequested and MouseExit alike
};

TEST(CountMouseMoveTest, FollowsTheCountingRules) {
  const ExitState at100{0, 100, 100, 0};
  // Distance is measured from the last counted position. In the drift, 101 is one pixel from 100
  // and ignored, 102 is two away and counts, 103 is again one away, and 104 counts: two in all.
  // After the long pause the fifth move comes 495 seconds after the first; it sets the flags
  // before the period closes, so they stay set while count and time return to 0. Across midnight
  // the difference is negative, as in 30 - 86395, and so never exceeds ten seconds.
  const Case cases[] = {
      {"jitter of one pixel never counts", at100,
       {{101, 100, 5}, {99, 101, 5}, {100, 99, 5}, {101, 101, 5}, {99, 99, 5}}, 0, 0, false},
      {"two pixels along one axis count", at100, {{100, 102, 5}}, 1, 5, false},
      {"a drift of a pixel an event counts every second event", at100,
       {{101, 100, 5}, {102, 100, 5}, {103, 100, 5}, {104, 100, 5}}, 2, 5, false},
      {"the first move counts when more than a pixel from 0,0", {},
       {{1, 1, 5}, {2, 0, 5}}, 1, 5, false},
      {"four counted moves do not end the show", {},
       {{10, 10, 5}, {20, 10, 5}, {30, 10, 5}, {40, 10, 5}}, 4, 5, false},
      {"the fifth counted move ends the show", {},
       {{10, 10, 5}, {20, 10, 5}, {30, 10, 5}, {40, 10, 5}, {50, 10, 6}}, 5, 5, true},
      {"after a long pause the fifth move still ends the show, then the period closes", {},
       {{10, 10, 5}, {20, 10, 5}, {30, 10, 5}, {40, 10, 5}, {50, 10, 500}}, 0, 0, true},
      {"a move eleven seconds after the first resets the count", {},
       {{10, 10, 100}, {20, 10, 111}}, 0, 0, false},
      {"after a reset five further moves are needed (four are not)", {},
       {{10, 10, 100}, {20, 10, 111}, {30, 10, 112}, {40, 10, 112}, {50, 10, 113}, {60, 10, 113}},
       4, 112, false},
      {"after a reset five further moves end the show", {},
       {{10, 10, 100}, {20, 10, 111}, {30, 10, 112}, {40, 10, 112}, {50, 10, 113}, {60, 10, 113},
        {70, 10, 114}},
       5, 112, true},
      {"exactly ten seconds keep the period open", {},
       {{10, 10, 100}, {20, 10, 110}}, 2, 100, false},
      {"across midnight the open period is never reset", {},
       {{10, 10, 86395}, {20, 10, 30}, {30, 10, 31}}, 3, 86395, false},
      {"across midnight five moves end the show", {},
       {{10, 10, 86398}, {20, 10, 1}, {30, 10, 2}, {40, 10, 3}, {50, 10, 4}}, 5, 86398, true},
      {"the period opens at the clock second rounded half to even", {}, {{10, 10, 100.5f}}, 1,
       100, false},
  };
  for (const Case& c : cases) {
    // A copy for each case, since several cases share `at100`.
    ExitState state = c.start;
    RunFlags flags;
    for (const Move& m : c.moves) CountMouseMove(state, flags, m.x, m.y, m.clock);
    EXPECT_EQ(state.MoveCount, c.moveCount) << c.name;
    EXPECT_EQ(state.FirstMoveTime, c.firstMoveTime) << c.name;
    EXPECT_EQ(flags.StopRequested, c.stop) << c.name;
    EXPECT_EQ(flags.MouseExit, c.stop) << c.name;
  }
}

// 101,101 is exactly one pixel off on both axes and leaves 100,100 in place. 97.5 is 2.5 pixels
// off, so that move counts and stores both coordinates, even y, which alone would not have
// counted.
TEST(CountMouseMoveTest, OnlyACountedMoveChangesTheLastPosition) {
  ExitState state{0, 100, 100, 0};
  RunFlags flags;
  CountMouseMove(state, flags, 101, 101, 5);
  EXPECT_EQ(state.LastMouseX, 100);
  EXPECT_EQ(state.LastMouseY, 100);
  CountMouseMove(state, flags, 97.5f, 101, 5);
  EXPECT_EQ(state.LastMouseX, 97.5f);
  EXPECT_EQ(state.LastMouseY, 101);
}

// State and flags last for one test, so successive AsksClose calls build on each other like the
// events of one show.
class MouseMoveRuleTest : public ::testing::Test {
 protected:
  bool AsksClose(float x, float y, int width, int height) {
    return MouseMoveAsksClose(exit, flags, x, y, width, height);
  }
  ExitState exit;
  RunFlags flags;
};

// With a width of 640 the band begins at x = 638, so 637 is the last column that counts; with a
// height of 480 the last row is 477.
TEST_F(MouseMoveRuleTest, MovesInTheTwoPixelBandAlongTheRightAndBottomEdgeAreNotCounted) {
  const struct {
    float x, y;
    bool counted;
  } cases[] = {
      {638, 100, false}, {639, 100, false}, {637, 100, true},
      {100, 478, false}, {100, 479, false}, {100, 477, true},
  };
  for (const auto& c : cases) {
    // Starting again from 0,0 keeps the count at 0 or 1, far from the five that would make
    // AsksClose return true.
    exit = ExitState{};
    EXPECT_FALSE(AsksClose(c.x, c.y, 640, 480));
    EXPECT_EQ(exit.MoveCount, c.counted ? 1 : 0) << c.x << "," << c.y;
  }
}

// The point 639,479 lies in the band along both edges, so the move is not counted, yet the answer
// is true because the flag was already set.
TEST_F(MouseMoveRuleTest, AsksToCloseWheneverAStopIsRequestedCountedOrNot) {
  flags.StopRequested = true;
  EXPECT_TRUE(AsksClose(639, 479, 640, 480));
  EXPECT_EQ(exit.MoveCount, 0);
}

TEST_F(MouseMoveRuleTest, TheFifthCountedMoveAsksToClose) {
  // The moves are ten pixels apart, so each one counts: x = 10 to 40 makes four, and 50 below is
  // the fifth.
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(AsksClose(static_cast<float>(i * 10), 10, 640, 480));
  EXPECT_TRUE(AsksClose(50, 10, 640, 480));
  EXPECT_TRUE(flags.MouseExit);
}

}  // namespace
}  // namespace orbelune
