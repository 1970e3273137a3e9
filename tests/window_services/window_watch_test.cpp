/*
 * Has another X client resize and destroy a window while a WindowWatch looks on, and compares the
 * list of changes it told. Changes arrive only while the test yields, so each step waits for the
 * count it expects before the next begins.
 */
#include "platform/linux/window_watch.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/toolkit.h"
#include "support/foreign_display.h"

namespace orbelune {
namespace {

using Change = WindowWatch::Change;

struct Watched {
  explicit Watched(HWND w) : watch(w, [this](Change c) { changes.push_back(c); }) {}
  void YieldUntil(std::size_t count) {
    for (int i = 0; i < 100 && changes.size() < count; ++i) WaitForEvents(0.01);
  }
  // Declared before the watch, so it exists for as long as the callback can run.
  std::vector<Change> changes;
  WindowWatch watch;
};

TEST(WindowWatchTest, ToldOfEveryNewSizeAndOfTheEnd) {
  test::ForeignDisplay other;
  const HWND w = other.CreateWindow(100, 80);
  Watched watched(w);
  other.Resize(w, 100, 80);  // the same size: no news
  other.Resize(w, 160, 90);
  watched.YieldUntil(1);
  other.Destroy(w);
  watched.YieldUntil(2);
  EXPECT_EQ(watched.changes, (std::vector<Change>{Change::Resized, Change::Destroyed}));
}

// The end is told through the callback and not from within the constructor, so the list must be
// empty until the first yield.
TEST(WindowWatchTest, AWindowThatDoesNotExistIsToldDestroyedInTheNextYield) {
  for (HWND none : {HWND{0}, HWND{0x1FFFFFF0}}) {
    Watched watched(none);
    EXPECT_TRUE(watched.changes.empty());
    watched.YieldUntil(1);
    EXPECT_EQ(watched.changes, std::vector<Change>{Change::Destroyed});
  }
}

}  // namespace
}  // namespace orbelune
