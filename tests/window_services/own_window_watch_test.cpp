/*
 * Checks that OwnWindowWatch notices when another X client unmaps or destroys a window that the
 * toolkit believes is its own. A ForeignDisplay does the damage over its own connection, and the
 * watch reports it as Acts while the test yields. The tests then go on using the widget: it has to
 * come back on top after an unmap, and to cause no X errors after a destroy.
 */
#include "platform/linux/own_window_watch.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/toolkit.h"
#include "platform/x11/qt_connection.h"
#include "support/foreign_display.h"
#include "support/x_error_log.h"

namespace orbelune {
namespace {

using Act = OwnWindowWatch::Act;

// One of our windows, on the screen, with a native window inside it.
struct OwnWindow {
  OwnWindow() {
    top.setGeometry(0, 0, 200, 150);
    inside = new QWidget(&top);
    inside->setGeometry(10, 10, 50, 50);
    // Gives the child an X window of its own, so that destroying the top one takes away a second
    // window the toolkit still knows.
    inside->setAttribute(Qt::WA_NativeWindow);
    top.show();
    YieldUntil([this] { return top.windowHandle()->isExposed(); });
  }
  xcb_window_t id() { return static_cast<xcb_window_t>(top.winId()); }
  template <class Condition>
  static void YieldUntil(Condition done) {
    // At most 200 turns; a condition that never comes true shows in the caller's checks
    // afterwards.
    for (int i = 0; i < 200 && !done(); ++i) WaitForEvents(0.01);
  }
  QWidget top;
  QWidget* inside = nullptr;
};

struct Watched {
  explicit Watched(HWND w) : watch(w, [this](Act a) { acts.push_back(a); }) {}
  void YieldUntil(std::size_t count) {
    OwnWindow::YieldUntil([&] { return acts.size() >= count; });
  }
  // Stands before the watch, whose callback writes to it, and so outlives it.
  std::vector<Act> acts;
  OwnWindowWatch watch;
};

// The index among the root's children, where higher means nearer the viewer. A window that is not
// a direct child of the root gives the number of children.
std::ptrdiff_t StackingPlace(test::ForeignDisplay& x, xcb_window_t w) {
  const std::vector<xcb_window_t> children = x.Children(x.root());  // bottom to top
  return std::find(children.begin(), children.end(), w) - children.begin();
}

TEST(OwnWindowWatchTest, AnUnmappedWindowIsToldAndPutBackAboveTheOthers) {
  test::ForeignDisplay other;
  OwnWindow window;
  Watched watched(window.id());
  // Created later than our window, so it starts above it; only a real raise can turn that order
  // round.
  const xcb_window_t cover = other.CreateWindow(100, 100, 10, 10);
  xcb_unmap_window(other.get(), window.id());
  other.Sync();
  watched.YieldUntil(1);
  ASSERT_EQ(watched.acts, std::vector<Act>{Act::Unmapped});
  watched.watch.MapAndRaise();
  OwnWindow::YieldUntil([&] { return window.top.windowHandle()->isExposed(); });
  // The order is read over another connection, so what the toolkit's connection still holds has to
  // reach the server first.
  SyncToolkitConnection();
  EXPECT_TRUE(window.top.windowHandle()->isExposed());
  EXPECT_GT(StackingPlace(other, window.id()), StackingPlace(other, cover));
  other.Destroy(cover);
}

TEST(OwnWindowWatchTest, AFalseNoticeIsNotBelievedAndARealEndIsToldWithoutXErrors) {
  test::ForeignDisplay other;
  test::XErrorLog log;
  // Held by pointer so that the widget can be destroyed in mid-test, after its X window, while the
  // watch lives on.
  auto window = std::make_unique<OwnWindow>();
  Watched watched(window->id());
  other.SendFalseDestroyNotice(window->id());
  for (int i = 0; i < 20; ++i) WaitForEvents(0.01);
  EXPECT_TRUE(watched.acts.empty()) << "a notice sent by another program was believed";

  other.Destroy(window->id());
  watched.YieldUntil(2);
  // A mapped window is unmapped on its way out.
  EXPECT_EQ(watched.acts, (std::vector<Act>{Act::Unmapped, Act::Destroyed}));
  // The toolkit still paints, hides and at last destroys what it thinks it has.
  window->inside->repaint();
  window->top.hide();
  window.reset();
  // X errors arrive some time after the request that caused them, so the log is read only after a
  // round trip and a few more yields.
  SyncToolkitConnection();
  for (int i = 0; i < 10; ++i) WaitForEvents(0.01);
  EXPECT_TRUE(test::XErrorLog::Errors().isEmpty()) << test::XErrorLog::Errors().join("\n").toStdString();
}

}  // namespace
}  // namespace orbelune
