/*
 * Checks how an engine draws random coordinates and how it places its pictures and stars before a
 * flight. RandomCoordinate is sampled many times, mostly under a clock that stands still, to judge
 * its spread, the value it must avoid and its freedom from repeats. PlaceAllObjects is run after
 * PrepareRun and SetSurfaceSize, and its arrays are compared with the settings, down to the
 * smallest surface that has room.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "core/runtime_error.h"
#include "engine/engine.h"
#include "support/engine_rig.h"

namespace orbelune {
namespace {

using Fixture = test::BareEngine;

// Late in the day the clock seconds, in single precision, step only every
// 7.8 ms: many calls see one clock value. The clock here stands still, the
// hardest case, which also makes the draws the same on every run.
constexpr float kLateInTheDay = 86000.0f;

// The results lie below 800 and leave out 400. Its neighbour 399 is expected about 1,000 times and
// the other values 500 times, each within 125.
TEST(RandomCoordinate, NeverGivesAvoidAndDoublesItsNeighbour) {
  Fixture f;
  f.engine.SetClock([] { return kLateInTheDay; });
  std::map<int, int> counts;
  constexpr int kDraws = 400000;
  for (int i = 0; i < kDraws; ++i) ++counts[f.engine.RandomCoordinate(800, 400)];
  // These three checks come before the lookups by [], which would add a missing key and so hide
  // that a value was never drawn.
  EXPECT_EQ(counts.count(400), 0u);
  EXPECT_GE(counts.begin()->first, 0);
  EXPECT_LE(counts.rbegin()->first, 799);
  const double average = kDraws / 800.0;  // 500 a value
  EXPECT_NEAR(counts[399], 2 * average, 0.25 * average);
  for (int v : {0, 1, 398, 401, 799}) EXPECT_NEAR(counts[v], average, 0.25 * average) << v;
}

// With 0 left out no neighbour gets a double share: four values split 40,000 draws evenly.
TEST(RandomCoordinate, BrushNumbersOneToFourEquallyOften) {
  Fixture f;
  f.engine.SetClock([] { return kLateInTheDay; });
  std::map<int, int> counts;
  for (int i = 0; i < 40000; ++i) ++counts[f.engine.RandomCoordinate(5, 0)];
  EXPECT_EQ(counts.count(0), 0u);
  ASSERT_EQ(counts.size(), 4u);
  for (const auto& [value, n] : counts) EXPECT_NEAR(n, 10000, 600) << value;
}

TEST(RandomCoordinate, CallsWithinOneClockTickDoNotRepeat) {
  Fixture f;
  f.engine.SetClock([] { return 43210.5f; });
  std::set<int> seen;
  std::vector<int> first, second;
  for (int i = 0; i < 20; ++i) first.push_back(f.engine.RandomCoordinate(30000, 0));
  for (int i = 0; i < 20; ++i) second.push_back(f.engine.RandomCoordinate(30000, 0));
  // A call has to move the generator on even when the clock reading is the same, or the second
  // twenty would repeat the first.
  EXPECT_NE(first, second);
  seen.insert(first.begin(), first.end());
  // One repeat among the 20 is let pass, since two draws out of 30,000 values can meet by chance.
  EXPECT_GE(seen.size(), 19u);
}

// Re-seeding at every call must not squeeze the generator's state: with the
// clock standing still, a state kept in fewer bits soon comes back to one it
// had and repeats the same results over and over.
TEST(RandomCoordinate, DrawsNeverFallIntoACycleWhileTheClockStandsStill) {
  Fixture f;
  f.engine.SetClock([] { return kLateInTheDay; });
  std::set<std::uint64_t> windows;  // every four results in a row
  std::uint64_t window = 0;
  constexpr int kCalls = 300000;
  for (int i = 0; i < kCalls; ++i) {
    // Results below 30000 fit in 15 bits, so the last four fill 60 bits and the mask drops the one
    // before them.
    window = (window << 15 | static_cast<std::uint64_t>(f.engine.RandomCoordinate(30000, 0))) &
             ((std::uint64_t{1} << 60) - 1);
    if (i < 3) continue;
    ASSERT_TRUE(windows.insert(window).second) << "results repeat from call " << i;
  }
}

TEST(RandomCoordinate, TheClockChangesTheDraws) {
  Fixture a, b;
  a.engine.SetClock([] { return 100.0f; });
  b.engine.SetClock([] { return 100.5f; });
  std::vector<int> fromA, fromB;
  for (int i = 0; i < 10; ++i) {
    fromA.push_back(a.engine.RandomCoordinate(30000, 0));
    fromB.push_back(b.engine.RandomCoordinate(30000, 0));
  }
  EXPECT_NE(fromA, fromB);
}

// A switch is -1 when on and 0 when off. The stars are counted per picture: 99 pictures with 10
// each make 990.
Settings Placing(std::int16_t pics, std::int16_t stars, bool text, bool starsOn, bool colour) {
  Settings s;
  s.Playspeed = 70;
  s.NumPics = pics;
  s.NumStars = stars;
  s.UserText = text ? "John Doe" : "";
  s.StarEnabl = starsOn ? -1 : 0;
  s.StarColor = colour ? -1 : 0;
  return s;
}

TEST(PlaceAllObjects, StartsEveryObjectAwayFromEdgesAndCentreLines) {
  Fixture f(Placing(99, 10, true, true, true));
  f.engine.PrepareRun(RunMode::FullScreen);
  f.engine.SetSurfaceSize(800, 600);
  f.engine.PlaceAllObjects();
  // Objects count from 1, so each array is one longer than its number of objects.
  ASSERT_EQ(f.engine.ImageObjects.size(), 100u);
  ASSERT_EQ(f.engine.StarCount, 990);
  ASSERT_EQ(f.engine.StarObjects.size(), 991u);
  ASSERT_EQ(f.engine.StarBrushIndex.size(), 991u);
  auto check = [](const FlyingObject& o) {
    EXPECT_GE(o.X, 25);
    EXPECT_LE(o.X, 775);
    EXPECT_GE(o.Y, 25);
    EXPECT_LE(o.Y, 575);
    // At least 2 pixels from both centre lines, so neither dx nor dy below is 0 and both ratios
    // can be formed.
    EXPECT_TRUE(o.X < 399 || o.X > 401) << o.X;
    EXPECT_TRUE(o.Y < 299 || o.Y > 301) << o.Y;
    EXPECT_EQ(o.Depth, 0.0f);
    const float dx = std::fabs(static_cast<float>(o.X - 400));
    const float dy = std::fabs(static_cast<float>(o.Y - 300));
    // nearbyint rounds halves to even by default: dx 300 and dy 200 give 1.5, so 2, and 0.667 the
    // other way, so 1.
    EXPECT_EQ(o.XStep, static_cast<std::int32_t>(std::nearbyint(dx / dy)));
    EXPECT_EQ(o.YStep, static_cast<std::int32_t>(std::nearbyint(dy / dx)));
  };
  for (std::size_t i = 1; i < f.engine.ImageObjects.size(); ++i) check(f.engine.ImageObjects[i]);
  for (std::size_t i = 1; i < f.engine.StarObjects.size(); ++i) {
    check(f.engine.StarObjects[i]);
    EXPECT_GE(f.engine.StarBrushIndex[i], 1);
    EXPECT_LE(f.engine.StarBrushIndex[i], 4);
  }
}

// The edge margin leaves 25 to 28, and the centre at 26 with a pixel on each side rules out 25 to
// 27. Only 28 remains, 2 from the centre both ways, so each step is 2/2 = 1.
TEST(PlaceAllObjects, OnThe53By53SurfaceEveryObjectStartsAt28) {
  Fixture f(Placing(5, 2, true, true, false));
  f.engine.PrepareRun(RunMode::FullScreen);
  f.engine.SetSurfaceSize(53, 53);
  f.engine.PlaceAllObjects();
  std::vector<FlyingObject> all(f.engine.ImageObjects.begin() + 1, f.engine.ImageObjects.end());
  all.insert(all.end(), f.engine.StarObjects.begin() + 1, f.engine.StarObjects.end());
  ASSERT_EQ(all.size(), 15u);
  for (const FlyingObject& o : all) {
    EXPECT_EQ(o.X, 28);
    EXPECT_EQ(o.Y, 28);
    EXPECT_EQ(o.XStep, 1);
    EXPECT_EQ(o.YStep, 1);
  }
}

TEST(PlaceAllObjects, CreatesOnlyTheArraysTheSettingsAskFor) {
  struct Case {
    bool text, stars, colour;
    std::size_t images, starObjects, brushes;
  };
  // Brush numbers need the stars as well as the colour: the second case asks for colour without
  // stars and gets none.
  for (const Case& c : {Case{false, true, true, 0, 11, 11}, Case{true, false, true, 6, 0, 0},
                        Case{true, true, false, 6, 11, 0}}) {
    Fixture f(Placing(5, 2, c.text, c.stars, c.colour));
    f.engine.PrepareRun(RunMode::FullScreen);
    f.engine.SetSurfaceSize(200, 200);
    f.engine.PlaceAllObjects();
    EXPECT_EQ(f.engine.ImageObjects.size(), c.images);
    EXPECT_EQ(f.engine.StarObjects.size(), c.starObjects);
    EXPECT_EQ(f.engine.StarBrushIndex.size(), c.brushes);
  }
}

// 200 * 200 = 40000 is above the 16-bit limit of 32767, and the star array must still be empty
// after the error.
TEST(PlaceAllObjects, StarCountIsA16BitProduct) {
  Fixture f(Placing(200, 200, false, true, false));
  f.engine.PrepareRun(RunMode::FullScreen);
  f.engine.SetSurfaceSize(200, 200);
  EXPECT_THROW(f.engine.PlaceAllObjects(), RuntimeError);  // 40000 overflows: error 6
  EXPECT_TRUE(f.engine.StarObjects.empty());
  f.engine.ShowImage();  // draws nothing of that kind, and does not fail
}

// A width of 52 leaves only 25 to 27, all too close to the centre line. The array is still
// created, but its objects keep their zero position.
TEST(PlaceAllObjects, LeavesObjectsAloneOnASurfaceTooSmallToPlaceOn) {
  Fixture f(Placing(5, 1, true, true, false));
  f.engine.PrepareRun(RunMode::FullScreen);
  f.engine.SetSurfaceSize(52, 400);
  f.engine.PlaceAllObjects();  // returns instead of searching forever
  EXPECT_EQ(f.engine.ImageObjects[1].X, 0);
}

}  // namespace
}  // namespace orbelune
