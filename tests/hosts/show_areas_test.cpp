// Which windows cover which monitors, and how they follow monitors that come
// and go during the show.
#include "hosts/show_areas.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbelune {
namespace {

// Builds lists of monitors and checks two steps: ShowAreas turns monitors into areas, and
// FollowAreas compares the areas before and after a change to say which flights stay and which
// start. Both work on areas in lead-first order, so an index into their answers is not a monitor
// number. A monitor inside another on the same desktop gets no area of its own, and the lead goes
// to the area that holds the primary, or else to the first.
Monitor At(int x, int y, int w, int h, bool primary = false, int desktop = 0) {
  return Monitor{desktop, RECT{x, y, x + w, y + h}, primary};
}

struct Expected {
  // An index into the case's monitors, counting those that get no area: with an empty rectangle
  // first, the next monitor is still 1.
  std::size_t monitor;
  bool flies;
};

struct Case {
  const char* name;
  std::vector<Monitor> monitors;
  std::vector<Expected> areas;  // the lead first
};

// A monitor too small for a flight, such as 52 by 600, still gets an area, which stays black,
// while one with no width or a height of -1 gets none.
TEST(ShowAreasTest, OneAreaAMonitorTheLeadOnThePrimary) {
  const Case cases[] = {
      {"one monitor", {At(0, 0, 1920, 1080, true)}, {{0, true}}},
      {"two side by side, primary first", {At(0, 0, 1920, 1080, true), At(1920, 0, 1920, 1080)},
       {{0, true}, {1, true}}},
      {"primary on the right leads", {At(0, 0, 1280, 1024), At(1280, 0, 1920, 1080, true)},
       {{1, true}, {0, true}}},
      {"primary last of three", {At(0, 0, 800, 600), At(800, 0, 800, 600), At(1600, 0, 800, 600, true)},
       {{2, true}, {0, true}, {1, true}}},
      {"no primary: the first leads", {At(0, 0, 800, 600), At(800, 0, 800, 600)},
       {{0, true}, {1, true}}},
      {"a mirror of the same size shares the primary's window",
       {At(0, 0, 1920, 1080), At(0, 0, 1920, 1080, true)}, {{1, true}}},
      {"a mirror of the same size, none primary: the first", {At(0, 0, 1024, 768), At(0, 0, 1024, 768)},
       {{0, true}}},
      {"a smaller mirror shows part of the larger one's flight",
       {At(0, 0, 1024, 768), At(0, 0, 1920, 1080)}, {{1, true}}},
      {"the primary inside a larger mirror: the larger leads",
       {At(0, 0, 1920, 1080), At(0, 0, 1024, 768, true), At(1920, 0, 800, 600)},
       {{0, true}, {2, true}}},
      {"overlapping but neither inside: each its own", {At(0, 0, 1000, 800, true), At(500, 0, 1000, 800)},
       {{0, true}, {1, true}}},
      {"too small for a flight: black", {At(0, 0, 1920, 1080, true), At(1920, 0, 52, 600)},
       {{0, true}, {1, false}}},
      {"a small primary is black but still leads", {At(0, 0, 40, 40, true), At(40, 0, 800, 600)},
       {{0, false}, {1, true}}},
      {"empty rectangles are left out", {At(0, 0, 0, 600), At(0, 0, 800, 600, true), At(800, 0, 800, -1)},
       {{1, true}}},
      {"equal rectangles on different X screens are two areas",
       {At(0, 0, 1024, 768, true, 0), At(0, 0, 1024, 768, false, 1)}, {{0, true}, {1, true}}},
      {"no monitor at all", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ShowArea> areas = ShowAreas(c.monitors);
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(areas.size(), c.areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
      const Monitor& m = c.monitors[c.areas[i].monitor];
      EXPECT_EQ(areas[i].monitor, c.areas[i].monitor) << "area " << i;
      EXPECT_EQ(areas[i].flies, c.areas[i].flies) << "area " << i;
      EXPECT_EQ(areas[i].desktop, m.desktop);
      EXPECT_EQ(areas[i].rect.right - areas[i].rect.left, m.rect.right - m.rect.left);
      EXPECT_EQ(areas[i].rect.left, m.rect.left);
    }
  }
}

struct FollowCase {
  const char* name;
  std::vector<Monitor> before, after;
  // keep has an entry for each area before and fresh one for each area after. With three monitors
  // and the middle one removed, keep is true, false, true and fresh is false, false.
  std::vector<bool> keep, fresh;
};

// A flight stays only if its area keeps its place, size and role. When the primary moves to the
// other monitor both rectangles are unchanged, yet the lead changes hands, so both flights start
// anew.
TEST(FollowAreasTest, KeepsTheFlightsOfMonitorsThatStay) {
  const Monitor left = At(0, 0, 1920, 1080, true), right = At(1920, 0, 1920, 1080),
                far = At(3840, 0, 1280, 1024);
  const FollowCase cases[] = {
      {"nothing changed", {left, right}, {left, right}, {true, true}, {false, false}},
      {"a monitor added", {left}, {left, right}, {true}, {false, true}},
      {"a monitor removed", {left, right, far}, {left, far}, {true, false, true}, {false, false}},
      {"a monitor resized starts anew", {left, right}, {left, At(1920, 0, 1280, 1024)},
       {true, false}, {false, true}},
      {"the primary resized moves the lead", {left, right}, {At(0, 0, 1280, 1024, true), right},
       {false, true}, {true, false}},
      {"the primary moved to the other monitor",
       {left, right}, {At(0, 0, 1920, 1080), At(1920, 0, 1920, 1080, true)},
       {false, false}, {true, true}},
      {"every monitor gone", {left, right}, {}, {false, false}, {}},
      {"the first monitors", {}, {left, right}, {}, {true, true}},
  };
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AreaChanges changes = FollowAreas(ShowAreas(c.before), ShowAreas(c.after));
    EXPECT_EQ(changes.keep, c.keep);
    EXPECT_EQ(changes.fresh, c.fresh);
  }
}

}  // namespace
}  // namespace orbelune
