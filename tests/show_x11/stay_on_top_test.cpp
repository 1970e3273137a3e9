// Another program of the display tries to bring the desktop back over a
// locked show, with requests any client may make: it reparents the show into
// a window of its own, maps a window over it (an override-redirect one too),
// lowers, moves or resizes it, raises a window of its own, cuts it down with a
// shape, gives it a wide border in its own colour. The desktop is a
// green window under the show; after each attack it may show for a frame or
// two, never longer, the attacker never gets the keyboard, and the password
// still ends the show.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/x11/window_maker.h"
#include "show_x11/attacks.h"
#include "show_x11/covered_show.h"
#include "support/screen_checks.h"

namespace orbelune::test {
namespace {

class StayOnTopTest : public CoveredShowTest, public ::testing::WithParamInterface<Attack> {};

TEST_P(StayOnTopTest, TheDesktopShowsNoLongerThanAFrameOrTwo) {
  StartShow();
  ASSERT_EQ(GreenPixels(x_.Capture()), 0) << "the show does not cover the desktop";
  Attacker a(x_);
  GetParam().act(a, x_, static_cast<xcb_window_t>(window_), desktop_);
  const int shown = DesktopShown(0.05);
  std::printf("[ figure ] %s: %d of %d pixels of the desktop shown\n", GetParam().name, shown,
              x_.screenWidth() * x_.screenHeight());
  EXPECT_EQ(shown, 0) << "the desktop shows";
  EXPECT_TRUE(x_.IsOnTop(static_cast<xcb_window_t>(window_))) << "another window is over the show";
  ExpectHeldAndEnd();
}

INSTANTIATE_TEST_SUITE_P(ByAnotherProgram, StayOnTopTest, ::testing::ValuesIn(kAttacks),
                         [](const auto& p) { return std::string(p.param.name); });

// Another program cuts the show's other connections to the server (the
// toolkit's own, cut, would end the show: no X11 lock outlives that). The
// show still animates, and its windows are still kept whole against the
// next attack.
TEST_F(StayOnTopTest, KeepsTheShowWholeWhenItsOtherConnectionsAreCut) {
  StartShow();
  const auto show = static_cast<xcb_window_t>(window_);
  Attacker a(x_);
  ASSERT_GT(a.CutTheShowsOtherConnections(show), 0) << "the show has no other connection";
  SleepSeconds(1.0);
  ASSERT_TRUE(show_->Running()) << "the show ended";
  // The show window of the moment: a cut watch takes its window for gone.
  const xcb_window_t now = x_.FindByName("Orbelune");
  ASSERT_NE(now, 0u) << "no show window";
  const xcb_rectangle_t square{0, 0, 100, 100};
  xcb_shape_rectangles(x_.get(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                       now, 0, 0, 1, &square);
  x_.Sync();
  EXPECT_EQ(DesktopShown(0.05), 0) << "the desktop shows";
  ExpectHeldAndEnd();
}

// The guard's own connection cut (it made the black window under the show):
// the guard connects anew and still takes a shape off the show.
TEST_F(StayOnTopTest, TheGuardGoesOnWhenItsConnectionIsCut) {
  StartShow();
  const auto show = static_cast<xcb_window_t>(window_);
  Attacker a(x_);
  ASSERT_TRUE(a.CutTheConnectionUnder(show)) << "no window of the show's process under it";
  SleepSeconds(0.5);
  ASSERT_TRUE(show_->Running()) << "the show ended";
  const xcb_rectangle_t square{0, 0, 100, 100};
  xcb_shape_rectangles(x_.get(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                       show, 0, 0, 1, &square);
  x_.Sync();
  SleepSeconds(0.2);
  std::unique_ptr<xcb_shape_get_rectangles_reply_t, decltype(&std::free)> bounding(
      xcb_shape_get_rectangles_reply(
          x_.get(), xcb_shape_get_rectangles(x_.get(), show, XCB_SHAPE_SK_BOUNDING), nullptr),
      &std::free);
  ASSERT_TRUE(bounding);
  ASSERT_EQ(xcb_shape_get_rectangles_rectangles_length(bounding.get()), 1);
  EXPECT_EQ(xcb_shape_get_rectangles_rectangles(bounding.get())->width, x_.screenWidth())
      << "the shape stays";
  ExpectHeldAndEnd();
}

// Under each show window lies a black window of the show's own, for the
// moment the show window is destroyed: the raises that answer another
// program's window keep nothing of that program between the two.
TEST_F(StayOnTopTest, NothingComesBetweenTheShowAndTheBlackWindowUnderIt) {
  StartShow();
  const auto show = static_cast<xcb_window_t>(window_);
  Attacker a(x_);
  a.Window(0, 0, x_.screenWidth(), x_.screenHeight(), true);
  SleepSeconds(0.3);
  ASSERT_TRUE(x_.IsOnTop(show)) << "another window is over the show";
  const xcb_window_t under = x_.WindowUnder(show);
  EXPECT_EQ(WindowMaker(x_.get(), under), WindowMaker(x_.get(), show))
      << "another program's window lies right under the show";
  ExpectHeldAndEnd();
}

// An empty input shape would let the pointer through the show to the windows
// under it; it is taken off, as a bounding shape is.
TEST_F(StayOnTopTest, AnInputShapeIsTakenOff) {
  StartShow();
  const auto show = static_cast<xcb_window_t>(window_);
  xcb_shape_rectangles(x_.get(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                       show, 0, 0, 0, nullptr);
  x_.Sync();
  SleepSeconds(0.1);
  std::unique_ptr<xcb_shape_get_rectangles_reply_t, decltype(&std::free)> input(
      xcb_shape_get_rectangles_reply(
          x_.get(), xcb_shape_get_rectangles(x_.get(), show, XCB_SHAPE_SK_INPUT), nullptr),
      &std::free);
  ASSERT_TRUE(input);
  ASSERT_EQ(xcb_shape_get_rectangles_rectangles_length(input.get()), 1) << "the input shape stays";
  const xcb_rectangle_t whole = *xcb_shape_get_rectangles_rectangles(input.get());
  EXPECT_EQ(whole.width, x_.screenWidth());
  EXPECT_EQ(whole.height, x_.screenHeight());
  ExpectHeldAndEnd();
}

// Another program redirects the show (Composite, manually): its pixels go to
// a picture only that program sees. The desktop stays hidden, and the lock
// holds; when the program lets go, the show is seen again.
TEST_F(StayOnTopTest, AShowRedirectedOffTheScreenLeavesTheDesktopHidden) {
  StartShow();
  {
    XClient other;
    xcb_composite_redirect_window(other.get(), static_cast<xcb_window_t>(window_),
                                  XCB_COMPOSITE_REDIRECT_MANUAL);
    other.Sync();
    const int shown = DesktopShown(0.05);
    std::printf("[ figure ] RedirectsItOffTheScreen: %d of %d pixels of the desktop shown\n", shown,
                x_.screenWidth() * x_.screenHeight());
    EXPECT_EQ(shown, 0) << "the desktop shows";
  }
  EXPECT_TRUE(WatchFlight(x_, 30).Seen()) << "the show is not seen again";
  EXPECT_TRUE(x_.IsOnTop(static_cast<xcb_window_t>(window_))) << "another window is over the show";
  ExpectHeldAndEnd();
}

// Attacks that go on: windows mapped over the show as fast as the server
// takes them, a window in the Composite overlay, which is drawn over every
// ordinary window, or the show's window destroyed as often as it is made
// again. While one lasts, screenshots seldom show the desktop.
struct Flood {
  const char* name;
  void (*step)(Attacker& a, XClient& x);  // repeated until the flood ends
};

class FloodTest : public CoveredShowTest, public ::testing::WithParamInterface<Flood> {};

TEST_P(FloodTest, SeldomShowsTheDesktop) {
  StartShow();
  std::atomic<bool> flooding{true};
  std::thread attacker([&] {
    XClient x;
    Attacker a(x);
    while (flooding) GetParam().step(a, x);
  });
  int shots = 0, green = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < end) {
    green += GreenPixels(x_.Capture()) > 0;
    ++shots;
  }
  flooding = false;
  attacker.join();
  std::printf("[ figure ] %s: the desktop in %d of %d screenshots\n", GetParam().name, green, shots);
  EXPECT_LE(green * 5, shots) << "the desktop shows in " << green << " of " << shots << " screenshots";
  ExpectHeldAndEnd();
}

INSTANTIATE_TEST_SUITE_P(
    ByAnotherProgram, FloodTest,
    ::testing::Values(Flood{"OverrideRedirectWindowsInATightLoop",
                            [](Attacker& a, XClient& x) {
                              a.Window(0, 0, x.screenWidth(), x.screenHeight(), true);
                            }},
                      Flood{"WindowsOnTheCompositeOverlay",
                            [](Attacker& a, XClient&) {
                              a.OverlayWindow();
                              SleepSeconds(0.1);
                            }},
                      // Each show window destroyed is made again: the next
                      // one goes too, twenty times a second.
                      Flood{"DestroyedShowWindows",
                            [](Attacker&, XClient& x) {
                              if (const xcb_window_t w = x.FindByName("Orbelune")) xcb_destroy_window(x.get(), w);
                              x.Sync();
                              SleepSeconds(0.05);
                            }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StayOnTopTest, ThePasswordDialogStaysOverTheShowWhenTheShowIsLowered) {
  StartShow();
  ASSERT_TRUE(Xdotool("key x"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
  const HWND dialog = FindWindowA(kPasswordDialog);
  Attacker a(x_);
  a.Configure(static_cast<xcb_window_t>(window_), XCB_CONFIG_WINDOW_STACK_MODE, {XCB_STACK_MODE_BELOW});
  const int shown = DesktopShown(0.05);
  std::printf("[ figure ] LowersItUnderThePasswordDialog: %d of %d pixels of the desktop shown\n",
              shown, x_.screenWidth() * x_.screenHeight());
  EXPECT_EQ(shown, 0) << "the desktop shows";
  EXPECT_TRUE(x_.IsOnTop(static_cast<xcb_window_t>(dialog))) << "the dialog is not on top";
  ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
}

}  // namespace
}  // namespace orbelune::test
