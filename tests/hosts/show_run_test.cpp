// The full-screen show's sequence without any window: each row is a show over
// some monitors, the events a form hands over, and the calls the run makes on
// the form in answer, in order.
#include "hosts/show_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "hosts/recording_show_form.h"
#include "platform/gdi.h"
#include "settings/settings_file.h"
#include "support/test_support.h"

namespace orbelune::test {
namespace {

using Calls = std::vector<std::string>;

const Monitor kPrimary{0, RECT{0, 0, 320, 240}, true};
const Monitor kSecond{0, RECT{320, 0, 520, 150}, false};

// A show of the default settings, with no password anywhere.
class ShowRunTest : public ::testing::Test {
 protected:
  // The password store of a fresh account: on Windows the test's own prefix
  // has none; on Linux it lives under the configuration folder.
  void SetUp() override {
#ifndef _WIN32
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
#endif
    LoadSettings(settings, "");
  }
  void TearDown() override {
#ifndef _WIN32
    ::unsetenv("XDG_CONFIG_HOME");
#endif
  }

  // Runs the show modally on `form`; whether it started.
  bool Show(RecordingShowForm& form) {
    ShowRun run(form, settings, mouse, [this](HWND) { return ++verifications; });
    form.run = &run;
    return run.Modal();
  }

  TempDir home;
  Settings settings;
  ExitState mouse;
  int verifications = 0;
};

void Key(ShowRun& run) { run.KeyDown(); }

TEST_F(ShowRunTest, OneMonitorLoadsActivatesFliesAndClosesOnAKey) {
  RecordingShowForm form({kPrimary});
  form.atPass[3] = Key;
  EXPECT_TRUE(Show(form));
  EXPECT_EQ(form.calls, (Calls{"SetWaitPointer", "Monitors", "Cover 0,0 320x240", "WindowDC",
                               "ShowOnTop", "Repaint", "SetArrowPointer", "RequestClose",
                               "ClearWindow", "closed"}));
  EXPECT_EQ(form.Frames(), 2) << "a frame each pass before the key, none after it";
  EXPECT_EQ(verifications, 0) << "no password is set";
  EXPECT_EQ(LiveGdiObjects(), 1) << "only the window's own context is left to the form";
}

TEST_F(ShowRunTest, EveryOtherMonitorGetsAFlightThatFliesInTheSameLoop) {
  RecordingShowForm form({kPrimary, kSecond});
  form.atPass[4] = [](ShowRun& run) { run.MouseDown(); };
  EXPECT_TRUE(Show(form));
  EXPECT_EQ(form.calls,
            (Calls{"SetWaitPointer", "Monitors", "Cover 0,0 320x240", "WindowDC",
                   "monitor 2 Build 320,0 200x150", "monitor 2 ShowOver", "ShowOnTop", "Repaint",
                   "monitor 2 Place", "SetArrowPointer", "RequestClose", "ClearWindow",
                   "monitor 2 Release", "closed"}));
  EXPECT_EQ(form.Frames(), 3);
}

// Four counted moves, then jitter, then the fifth counted move.
TEST_F(ShowRunTest, TheFifthCountedMoveEndsTheShowAndJitterNeverCounts) {
  RecordingShowForm form({kPrimary});
  form.atPass[2] = [](ShowRun& run) {
    for (const float x : {10.0f, 20.0f, 30.0f, 40.0f, 40.5f, 41.0f}) run.MouseMove(x, 10, 320, 240);
  };
  form.atPass[3] = [](ShowRun& run) { run.MouseMove(60, 10, 320, 240); };
  EXPECT_TRUE(Show(form));
  EXPECT_EQ(form.calls.back(), "closed");
  EXPECT_EQ(form.Frames(), 2) << "the jitter did not end the show";
  EXPECT_EQ(mouse.LastMouseX, 60.0f) << "the mouse's memory is the process's";
}

// The close that comes while the load still yields, before the show started:
// it goes ahead at once, and no frame is ever drawn.
TEST_F(ShowRunTest, ACloseDuringTheLoadEndsTheShowBeforeItsFirstFrame) {
  RecordingShowForm form({kPrimary});
  form.atCover = Key;
  EXPECT_TRUE(Show(form));
  EXPECT_EQ(form.calls, (Calls{"SetWaitPointer", "Monitors", "Cover 0,0 320x240", "RequestClose",
                               "ClearWindow", "closed", "WindowDC", "ShowOnTop"}));
  EXPECT_EQ(form.Frames(), 0);
}

// The primary moves to the other monitor: the show window covers it with a
// fresh flight, and the monitor it left gets a window of its own.
TEST_F(ShowRunTest, ANewPrimaryGetsAFreshFlightAndTheOldOneAWindow) {
  RecordingShowForm form({kPrimary, kSecond});
  form.atPass[2] = [&form](ShowRun&) {
    form.calls.push_back("-- the primary changes");
    Monitor first = kPrimary, second = kSecond;
    first.primary = false;
    second.primary = true;
    form.changed = std::vector<Monitor>{first, second};
  };
  form.atPass[4] = Key;
  EXPECT_TRUE(Show(form));
  const Calls after(std::find(form.calls.begin(), form.calls.end(), "-- the primary changes"),
                    form.calls.end());
  EXPECT_EQ(after, (Calls{"-- the primary changes", "Cover 320,0 200x150", "WindowDC",
                          "monitor 3 Build 0,0 320x240", "monitor 3 ShowOver", "monitor 3 Place",
                          "RequestClose", "ClearWindow", "monitor 3 Release", "closed"}));
  EXPECT_GE(form.Frames(), 1) << "the fresh flight flew";
}

// Another program destroys the show window: before the next pass the form
// makes it again and a fresh flight covers the lead area; the run goes on
// until a key ends it.
TEST_F(ShowRunTest, ADestroyedWindowIsMadeAgainBeforeTheNextPassWithAFreshFlight) {
  RecordingShowForm form({kPrimary});
  form.atPass[2] = [&form](ShowRun& run) {
    form.calls.push_back("-- destroyed");
    run.WindowGone();
  };
  form.atPass[5] = Key;
  EXPECT_TRUE(Show(form));
  const Calls after(std::find(form.calls.begin(), form.calls.end(), "-- destroyed"),
                    form.calls.end());
  EXPECT_EQ(after, (Calls{"-- destroyed", "MakeWindowAgain", "Cover 0,0 320x240", "WindowDC",
                          "RequestClose", "ClearWindow", "closed"}));
  EXPECT_GE(form.Frames(), 1) << "the fresh flight flew";
}

// A form that cannot make its window again: the run ends before the next
// pass, as it would had the other program ended the process.
TEST_F(ShowRunTest, ADestroyedWindowThatCannotBeMadeAgainEndsTheRun) {
  RecordingShowForm form({kPrimary});
  form.canMakeWindowAgain = false;
  form.atPass[2] = [&form](ShowRun& run) {
    form.calls.push_back("-- destroyed");
    run.WindowGone();
  };
  EXPECT_TRUE(Show(form));
  const Calls after(std::find(form.calls.begin(), form.calls.end(), "-- destroyed"),
                    form.calls.end());
  EXPECT_EQ(after, (Calls{"-- destroyed", "MakeWindowAgain", "RequestClose", "ClearWindow", "closed"}));
  EXPECT_EQ(form.passes, 3) << "the run ends at the pass after the window went";
}

TEST_F(ShowRunTest, ASurfaceTooSmallForAnyObjectStaysBlackUntilTheUserEndsIt) {
  RecordingShowForm form({Monitor{0, RECT{0, 0, 40, 40}, true}});
  form.atPass[5] = Key;
  EXPECT_TRUE(Show(form));
  EXPECT_EQ(form.Frames(), 0);
  EXPECT_EQ(form.calls.back(), "closed");
}

}  // namespace
}  // namespace orbelune::test
