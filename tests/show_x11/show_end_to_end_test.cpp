// The full-screen show as the user meets it: the program run with /s on the
// test's X server, driven with xdotool and looked at through screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "show_x11/show_fixture.h"
#include "support/foreign_display.h"

namespace orbelune::test {
namespace {

TEST_F(ShowTest, CoversTheScreenAndFliesTheMessageInItsColour) {
  StartShow();
  ASSERT_NE(window_, 0u);
  EXPECT_EQ(x_.Geometry(window_), (std::vector<int>{0, 0, x_.screenWidth(), x_.screenHeight()}));
  EXPECT_TRUE(x_.HasState(window_, "_NET_WM_STATE_SKIP_TASKBAR"));
  // Placed over the screen by itself, it asks the window manager for
  // nothing, full screen included (weston's X window manager aborts on that
  // request from a window it does not manage).
  EXPECT_TRUE(x_.BypassesWindowManager(window_));
  EXPECT_FALSE(x_.HasState(window_, "_NET_WM_STATE_FULLSCREEN"));
  const Flight flight = WatchFlight(x_, 20);
  EXPECT_GE(flight.changed, 100) << "frames do not change";
  EXPECT_GE(flight.blue, 50) << "no message in its colour";
  ASSERT_TRUE(Xdotool("key a"));
  ExpectEndsWithin(kEndSeconds);
}

// A hand-edited speed that makes every object of every frame divide by zero:
// one message box says so, and once it is answered the show goes on and a
// key ends it, as always.
TEST_F(ShowTest, AStatementThatFailsEveryFrameIsToldOnceAndTheShowStillEnds) {
  constexpr const char* kBox = "SCRNSAVE:Orbelune 32";
  WriteFile(home_.file("orbelune.ini"), "[orbelune]\nPlayspeed=110\n");
  show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"});
  ASSERT_TRUE(WaitForWindow(kBox, true, kStartSeconds)) << "no message box";
  ASSERT_TRUE(Xdotool("key Return"));  // the box has the focus
  ASSERT_TRUE(WaitForWindow(kBox, false, kEndSeconds)) << "the box stays";
  SleepSeconds(1.0);  // frames go on
  EXPECT_FALSE(WaitForWindow(kBox, true, 0.5)) << "another box";
  ASSERT_TRUE(show_->Running());
  ASSERT_TRUE(Xdotool("key a"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(ShowTest, AClickEndsIt) {
  StartShow();
  ASSERT_TRUE(Xdotool("click 1"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(ShowTest, F1EndsItLikeAnyOtherKey) {
  StartShow();
  ASSERT_TRUE(Xdotool("key F1"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(ShowTest, FiveCountedMovesEndIt) {
  // Within a pixel of 0,0, where a fresh process has its last counted move.
  ASSERT_TRUE(Xdotool("mousemove 1 1"));
  StartShow();
  for (int i = 1; i <= 4; ++i) {
    ASSERT_TRUE(Xdotool("mousemove " + std::to_string(100 * i) + " 300"));
    SleepSeconds(0.15);
  }
  SleepSeconds(0.5);
  ASSERT_TRUE(show_->Running()) << "four counted moves are not enough";
  ASSERT_TRUE(Xdotool("mousemove 500 300"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(ShowTest, JitterOfAPixelAndMovesInTheEdgeBandNeverEndIt) {
  ASSERT_TRUE(Xdotool("mousemove 1 1"));
  StartShow();
  const int w = x_.screenWidth(), h = x_.screenHeight();
  // Around 0,0, the last counted position of a fresh process, then along the
  // right and bottom edge.
  const std::string moves[] = {
      "1 0", "0 1", "1 1", "0 0", "1 0", "0 1", "1 1", "0 0",
      std::to_string(w - 1) + " 100", std::to_string(w - 2) + " 300", std::to_string(w - 1) + " 500",
      std::to_string(w - 2) + " 700", "300 " + std::to_string(h - 1), "500 " + std::to_string(h - 2),
      "700 " + std::to_string(h - 1), "900 " + std::to_string(h - 2),
  };
  for (const auto& m : moves) {
    ASSERT_TRUE(Xdotool("mousemove " + m));
    SleepSeconds(0.1);
  }
  SleepSeconds(1.0);
  EXPECT_TRUE(show_->Running());
  ASSERT_TRUE(Xdotool("key space"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(ShowTest, ASecondShowEndsAtOnceWhileOneRuns) {
  StartShow();
  for (const std::vector<std::string>& args : {std::vector<std::string>{"/s"}, {"/S", "99"}}) {
    TempDir otherHome;
    ShowProcess second(otherHome, args);
    ASSERT_TRUE(second.WaitForExit(kEndSeconds)) << args[0];
    EXPECT_EQ(second.status(), 0);
  }
  EXPECT_TRUE(show_->Running());
  ASSERT_TRUE(Xdotool("key Escape"));
  ExpectEndsWithin(kEndSeconds);
}

// Another program takes the selection that marks a running show, naming a
// window of its own with the show's caption, or the root window, as its
// owner: no show of ours runs, and a show starts and locks.
TEST_F(ShowTest, AShowMarkClaimedByAnotherProgramIsNoShow) {
  SetPassword("sesame");
  ForeignDisplay other;
  const xcb_window_t captioned = other.CreateWindow(200, 100);
  xcb_change_property(other.get(), XCB_PROP_MODE_REPLACE, captioned, XCB_ATOM_WM_NAME,
                      XCB_ATOM_STRING, 8, 8, "Orbelune");
  const xcb_atom_t mark = other.Atom("_ORBELUNE_SHOW");
  for (const xcb_window_t owner : {captioned, other.root()}) {
    xcb_set_selection_owner(other.get(), owner, mark, XCB_CURRENT_TIME);
    other.Sync();
    // The show's caption is taken: the show is known by its flight.
    show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"});
    ASSERT_TRUE(WatchFlight(x_, 100).Seen()) << "a claimed mark stopped the lock";
    ASSERT_TRUE(Xdotool("key x"));
    ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
    ASSERT_TRUE(Xdotool("type --delay 30 sesame"));
    ASSERT_TRUE(Xdotool("key Return"));
    ASSERT_TRUE(show_->WaitForExit(kEndSeconds)) << "the show goes on";
    EXPECT_EQ(show_->status(), 0);
  }
}

// Another program's windows with the show's caption: a never-mapped 1 x 1
// window and a mapped one (a terminal whose title was set so). Neither is a
// show, and a show starts over them.
TEST_F(ShowTest, WindowsOfAnotherProgramWithTheShowsCaptionAreNoShow) {
  ForeignDisplay other;
  for (const bool mapped : {false, true}) {
    const xcb_window_t w = other.CreateWindow(mapped ? 200 : 1, mapped ? 100 : 1);
    if (!mapped) xcb_unmap_window(other.get(), w);
    xcb_change_property(other.get(), XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        8, "Orbelune");
    other.Sync();
    show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"});
    ASSERT_TRUE(WatchFlight(x_, 100).Seen()) << "no show";
    ASSERT_TRUE(Xdotool("key Escape"));
    ASSERT_TRUE(show_->WaitForExit(kEndSeconds)) << "the show goes on";
    EXPECT_EQ(show_->status(), 0);
    xcb_destroy_window(other.get(), w);
    other.Sync();
  }
}

// A settings file of 100 MB (sparse: no disk is used) is no settings file:
// the show starts at once with the defaults and says why on standard error.
TEST_F(ShowTest, ASettingsFileFarTooLargeIsNotReadAndTheShowSaysSo) {
  const std::string path = home_.file("orbelune.ini");
  WriteFile(path, "[orbelune]\nNumPics=1\n");
  std::filesystem::resize_file(path, 100u << 20);
  StartShow();
  EXPECT_NE(show_->ErrorOutput().find(path + " is larger than 1 MB"), std::string::npos)
      << show_->ErrorOutput();
  ASSERT_TRUE(Xdotool("key Escape"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(ShowTest, WithAPasswordRequiredOnlyTheRightOneEndsItAndNoOtherWindowGetsAKey) {
  SetPassword("sesame");
  KeyWitness witness;  // another program's window, under the show
  StartShow();
  witness.TakeFocus();
  ASSERT_TRUE(Xdotool("key x"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
  ASSERT_TRUE(Xdotool("type --delay 30 wrong"));
  ASSERT_TRUE(Xdotool("key Return"));
  // A wrong password is held on screen for a while before the dialog goes.
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, false, 10.0)) << "the dialog stays";
  ASSERT_TRUE(show_->Running());
  const Screenshot a = x_.Capture();
  SleepSeconds(0.3);
  EXPECT_GT(Changed(a, x_.Capture()), 0) << "the animation does not go on";

  ASSERT_TRUE(Xdotool("key y"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no second password dialog";
  ASSERT_TRUE(Xdotool("type --delay 30 sesame"));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
  EXPECT_EQ(witness.KeysReceived(), 0) << "a key reached another program";
}

TEST_F(ShowTest, WithAPasswordRequiredAClickAndCountedMovesStillAskForIt) {
  SetPassword("sesame");
  ASSERT_TRUE(Xdotool("mousemove 1 1"));
  StartShow();
  ASSERT_TRUE(Xdotool("click 1"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "a click does not ask";
  ASSERT_TRUE(Xdotool("key Escape"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, false, kEndSeconds));
  for (int i = 1; i <= 5; ++i) {
    ASSERT_TRUE(Xdotool("mousemove " + std::to_string(100 * i) + " 300"));
    SleepSeconds(0.15);
  }
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "five counted moves do not ask";
  ASSERT_TRUE(Xdotool("type --delay 30 sesame"));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
}

}  // namespace
}  // namespace orbelune::test
