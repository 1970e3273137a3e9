#include "platform/view_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/toolkit.h"
#include "support/foreign_display.h"

namespace orbelune {
namespace {

// Handles events until the watch says `viewable`, for a few seconds at most.
// The watch learns of a change only from the server's events: a watch that
// missed one stays wrong however long it is given.
bool Becomes(const ViewWatch& watch, bool viewable) {
  for (int i = 0; i < 300 && watch.Viewable() != viewable; ++i) WaitForEvents(0.01);
  return watch.Viewable() == viewable;
}

// A window inside a window inside a top-level one, as a preview's picture
// lies in a settings window.
struct Nest {
  explicit Nest(test::ForeignDisplay& d)
      : top(d.CreateWindow(200, 150)), middle(d.CreateChild(top, 180, 130)),
        leaf(d.CreateChild(middle, 160, 120)) {}
  xcb_window_t top, middle, leaf;
};

TEST(ViewWatchTest, NotViewableWhileItOrAnyWindowItLiesInIsUnmapped) {
  test::ForeignDisplay other;
  const Nest nest(other);
  const ViewWatch watch(nest.leaf);
  EXPECT_TRUE(watch.Viewable());
  const struct {
    const char* which;
    xcb_window_t window;
  } cases[] = {{"the top-level window", nest.top},
               {"the window between", nest.middle},
               {"the window itself", nest.leaf}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.which) + " unmapped");
    other.Unmap(c.window);
    EXPECT_TRUE(Becomes(watch, false));
    other.Map(c.window);
    EXPECT_TRUE(Becomes(watch, true));
  }
}

// Moved into another window, it follows that window's map state from then on.
TEST(ViewWatchTest, FollowsTheWindowsItIsMovedInto) {
  test::ForeignDisplay other;
  const Nest nest(other);
  const xcb_window_t elsewhere = other.CreateWindow(200, 150, 300, 20);
  other.Unmap(elsewhere);
  const ViewWatch watch(nest.leaf);
  other.Reparent(nest.middle, elsewhere);
  EXPECT_TRUE(Becomes(watch, false));
  other.Map(elsewhere);
  EXPECT_TRUE(Becomes(watch, true));
  other.Unmap(elsewhere);
  EXPECT_TRUE(Becomes(watch, false));
  other.Map(elsewhere);
  EXPECT_TRUE(Becomes(watch, true));
}

TEST(ViewWatchTest, KnowsAtOnceAndWithoutEventsHowItStarts) {
  test::ForeignDisplay other;
  const Nest nest(other);
  other.Unmap(nest.top);
  EXPECT_FALSE(ViewWatch(nest.leaf).Viewable());
  EXPECT_FALSE(ViewWatch(0x1FFFFFF0).Viewable()) << "a window that does not exist";
}

TEST(ViewWatchTest, AWindowThatIsDestroyedIsNoLongerViewable) {
  test::ForeignDisplay other;
  const Nest nest(other);
  const ViewWatch watch(nest.leaf);
  other.Destroy(nest.top);
  EXPECT_TRUE(Becomes(watch, false));
}

}  // namespace
}  // namespace orbelune
