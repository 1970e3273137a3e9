/*
 * Tests the window calls with Win32 names (GetClientRect, IsWindow, SetParent, MoveWindow) against
 * a live X server. A ForeignDisplay plays the other program: it makes the windows that ours are
 * put into, and reports parents and geometry as the server sees them, so a result does not rest on
 * the toolkit's own idea of its widget. Failures must show as a return value of 0 and never as an
 * X error in this process.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include "platform/toolkit.h"
#include "platform/user.h"
#include "support/foreign_display.h"
#include "support/x_error_log.h"

namespace orbelune {
namespace {

// Not zero, so a call cannot turn it away as a null handle and has to find out that no such window
// exists.
constexpr HWND kNoSuchWindow = 0x1FFFFFF0;

// Keeps repainting itself, as a preview does, so that the toolkit keeps using
// the window.
class BusyWidget : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    // The counter goes up before the test, so the first frame is red, the second blue, and so on.
    QPainter(this).fillRect(rect(), (++frames_ % 2) ? Qt::red : Qt::blue);
    // Only queues the next paint, which comes in a later turn of the event loop; the widget
    // therefore repaints just as long as the test yields.
    update();
  }

 private:
  int frames_ = 0;
};

// A frameless top-level window of ours, 50 x 40; returns its id.
HWND MakeOwnWindow(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setGeometry(0, 0, 50, 40);
  // winId() creates the native window at once, so the id can be used although the widget is not
  // shown.
  return static_cast<HWND>(window.winId());
}

void YieldFor(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) WaitForEvents(0.01);
}

TEST(WindowServicesTest, ClientRectOfAWindowAndOfHandlesThatNameNone) {
  test::ForeignDisplay other;
  const HWND w = other.CreateWindow(152, 112);
  RECT rect;
  EXPECT_NE(GetClientRect(w, rect), 0);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 152);
  EXPECT_EQ(rect.bottom, 112);

  for (HWND none : {HWND{0}, kNoSuchWindow}) {
    // Four different values, so that any write by a failing call would show in the fields checked
    // below.
    RECT untouched{1, 2, 3, 4};
    EXPECT_EQ(GetClientRect(none, untouched), 0);
    EXPECT_EQ(untouched.left, 1);
    EXPECT_EQ(untouched.bottom, 4);
  }
}

TEST(WindowServicesTest, IsWindowFollowsTheWindowsLife) {
  test::ForeignDisplay other;
  const HWND w = other.CreateWindow(60, 60);
  EXPECT_NE(IsWindow(w), 0);
  other.Destroy(w);
  EXPECT_EQ(IsWindow(w), 0);
  EXPECT_EQ(IsWindow(0), 0);
  EXPECT_EQ(IsWindow(kNoSuchWindow), 0);
}

TEST(WindowServicesTest, SetParentMovesOurWindowIntoAnotherProgramsWindow) {
  test::ForeignDisplay other;
  const HWND parent = other.CreateWindow(200, 150);
  QWidget ours;
  const HWND child = MakeOwnWindow(ours);

  // The return value is the parent it had before. For a top-level window that is the root, which
  // is not 0, so 0 is free to mean failure.
  EXPECT_EQ(SetParent(child, parent), other.root());
  EXPECT_EQ(other.Children(parent), std::vector<xcb_window_t>{child});
  const auto geometry = other.GeometryOf(child);
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->x, 0);
  EXPECT_EQ(geometry->y, 0);

  // And back again.
  EXPECT_EQ(SetParent(child, other.root()), parent);
  EXPECT_TRUE(other.Children(parent).empty());
  // Either handle may be the bad one: first the parent names no window, then the child.
  EXPECT_EQ(SetParent(child, kNoSuchWindow), 0u);
  EXPECT_EQ(SetParent(kNoSuchWindow, parent), 0u);
}

TEST(WindowServicesTest, SetParentFailsForAParentThatCannotHoldOurWindow) {
  test::ForeignDisplay other;
  // X lets an InputOnly window hold only InputOnly children, so the server refuses to move an
  // ordinary window into it.
  const HWND inputOnly = other.CreateInputOnlyWindow(200, 150);
  QWidget ours;
  const HWND child = MakeOwnWindow(ours);
  RECT rect;
  // Shows that the refusal below comes from the kind of window, not from a handle that names none.
  EXPECT_NE(GetClientRect(inputOnly, rect), 0);  // it is a window, with a size
  EXPECT_EQ(SetParent(child, inputOnly), 0u);
  EXPECT_TRUE(other.Children(inputOnly).empty());
}

TEST(WindowServicesTest, MoveWindowPlacesAndSizesInTheDisplaysPixels) {
  test::ForeignDisplay other;
  const HWND parent = other.CreateWindow(200, 150);
  QWidget ours;
  const HWND child = MakeOwnWindow(ours);
  ASSERT_NE(SetParent(child, parent), 0u);

  EXPECT_NE(MoveWindow(child, 3, 4, 153, 113, true), 0);
  // Read back from the server: the position counts from the parent's corner, and the size is
  // exactly the one asked for.
  EXPECT_EQ(other.GeometryOf(child), (test::ForeignDisplay::Geometry{3, 4, 153, 113}));

  // X has no windows of zero width or height, so the call has to report failure.
  EXPECT_EQ(MoveWindow(child, 0, 0, 0, 10, true), 0);  // no window is empty
  EXPECT_EQ(MoveWindow(kNoSuchWindow, 0, 0, 10, 10, true), 0);
  EXPECT_EQ(MoveWindow(0, 0, 0, 10, 10, true), 0);
  SetParent(child, other.root());
}

TEST(WindowServicesTest, AParentThatVanishesRaisesNoXErrorInOurProcess) {
  // Made first and so destroyed last: it still listens while the widget and the other connection
  // are taken down.
  test::XErrorLog log;
  test::ForeignDisplay other;
  const HWND parent = other.CreateWindow(120, 90);
  BusyWidget ours;
  ours.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  ours.setGeometry(0, 0, 120, 90);
  ASSERT_NE(SetParent(static_cast<HWND>(ours.winId()), parent), 0u);
  ours.show();
  // Time for painting to get under way, so that the parent vanishes from under a window in use.
  YieldFor(200);

  // The server destroys a window's children with it, so our window goes too, without the toolkit
  // having asked for it.
  other.Destroy(parent);
  YieldFor(300);  // the toolkit goes on painting on a window that is gone
  EXPECT_TRUE(test::XErrorLog::Errors().isEmpty()) << test::XErrorLog::Errors().join("\n").toStdString();
  // The widget still gives its old id, but the server no longer knows it.
  EXPECT_EQ(IsWindow(static_cast<HWND>(ours.winId())), 0);
}

}  // namespace
}  // namespace orbelune
