// The display mode as a screen-saver daemon starts it: `-window-id ID`, or
// `--root` with the window in XSCREENSAVER_WINDOW (or the root window).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "platform/user.h"
#include "support/hidden_run.h"
#include "support/program_under_test.h"
#include "support/foreign_display.h"

namespace orbelune {
namespace {

constexpr double kStartSeconds = 15.0;
constexpr double kEndSeconds = 5.0;

class DaemonWindowTest : public ::testing::Test {
 protected:
  std::unique_ptr<test::ChildProcess> Start(std::vector<std::string> args,
                                            std::vector<std::string> env = {}) {
    return test::StartOrbelune(std::move(args), home, std::move(env));
  }

  // True once our surface lies in `window` at 0,0 with the given size.
  bool WaitForSurface(xcb_window_t window, int width, int height) {
    return test::WaitUntil(kStartSeconds, [&] {
      const auto children = other.Children(window);
      if (children.size() != 1) return false;
      const auto g = other.GeometryOf(children[0]);
      return g && g->x == 0 && g->y == 0 && g->width == width && g->height == height;
    });
  }

  // True when the window's pixels change within a few seconds.
  bool FramesChange(xcb_window_t window, int width, int height) {
    const auto first = other.Pixels(window, width, height);
    return test::WaitUntil(kStartSeconds,
                           [&] { return other.Pixels(window, width, height) != first; });
  }

  test::TempDir home;
  test::ForeignDisplay other;
};

TEST_F(DaemonWindowTest, DrawsIntoTheGivenWindowFollowsItsSizeAndEndsOnSigterm) {
  const xcb_window_t window = other.CreateWindow(320, 240);
  auto mode = Start({"-window-id", std::to_string(window)});
  ASSERT_TRUE(WaitForSurface(window, 320, 240)) << mode->ErrorOutput();
  EXPECT_TRUE(FramesChange(window, 320, 240));

  other.Resize(window, 400, 300);
  ASSERT_TRUE(WaitForSurface(window, 400, 300));
  EXPECT_TRUE(FramesChange(window, 400, 300));

  // Cleaned up, then ended by the signal, as the daemon's own modes end.
  mode->Signal(SIGTERM);
  test::ExpectEndBySignal(*mode, SIGTERM);
  EXPECT_TRUE(other.Children(window).empty());
}

// The daemon's window unmapped (a daemon that keeps its hack while it shows
// something else): nothing is drawn and the mode sleeps until the window is
// back, and it still ends on the daemon's signal meanwhile.
TEST_F(DaemonWindowTest, WhileItsWindowIsHiddenItDrawsNothingWakesRarelyAndStillEnds) {
  const std::string log = home.file("frames");
  const xcb_window_t window = other.CreateWindow(320, 240);
  auto mode = Start({"-window-id", std::to_string(window)}, {"ORBELUNE_FRAME_LOG=" + log});
  ASSERT_TRUE(WaitForSurface(window, 320, 240)) << mode->ErrorOutput();
  ASSERT_TRUE(FramesChange(window, 320, 240));

  const test::HiddenRun hidden =
      test::HideForAWhile(*mode, [&] { other.Unmap(window); }, [&] { other.Map(window); });
  EXPECT_TRUE(FramesChange(window, 320, 240)) << "it did not go on once shown again";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  other.Unmap(window);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  mode->Signal(SIGTERM);
  test::ExpectEndBySignal(*mode, SIGTERM);

  test::ExpectSleptWhileHidden(test::FrameTimes(log), hidden);
}

TEST_F(DaemonWindowTest, FpsDrawsTheFrameRateInTheLowerLeftCorner) {
  constexpr int kWidth = 320, kHeight = 240, kCorner = 40;
  const auto yellowInCorner = [&](xcb_window_t window) {
    for (const std::uint32_t p : other.Pixels(window, kWidth / 2, kCorner, 0, kHeight - kCorner))
      if ((p & 0xFFFFFF) == 0xFFFF00) return true;
    return false;
  };
  const xcb_window_t plain = other.CreateWindow(kWidth, kHeight);
  auto without = Start({"-window-id", std::to_string(plain)});
  ASSERT_TRUE(WaitForSurface(plain, kWidth, kHeight)) << without->ErrorOutput();
  ASSERT_TRUE(FramesChange(plain, kWidth, kHeight));
  EXPECT_FALSE(yellowInCorner(plain));
  without.reset();

  const xcb_window_t window = other.CreateWindow(kWidth, kHeight);
  auto mode = Start({"-window-id", std::to_string(window), "-fps"});
  ASSERT_TRUE(WaitForSurface(window, kWidth, kHeight)) << mode->ErrorOutput();
  EXPECT_TRUE(test::WaitUntil(kStartSeconds, [&] { return yellowInCorner(window); }));
}

TEST_F(DaemonWindowTest, WindowModeShowsTheRunInAWindowOfItsOwnUntilItIsClosed) {
  auto mode = Start({"--window"});
  HWND frame = 0;
  ASSERT_TRUE(test::WaitUntil(kStartSeconds, [&] {
    frame = FindWindowA("Orbelune (window)");
    return frame != 0;
  })) << mode->ErrorOutput();
  const auto size = other.GeometryOf(frame);
  ASSERT_TRUE(size);
  ASSERT_TRUE(WaitForSurface(frame, size->width, size->height)) << mode->ErrorOutput();
  EXPECT_TRUE(FramesChange(frame, size->width, size->height));
  other.SendClose(frame);
  test::ExpectCleanEnd(*mode);
}

TEST_F(DaemonWindowTest, RootModeFindsTheWindowInTheEnvironmentAndEndsWithIt) {
  const xcb_window_t window = other.CreateWindow(256, 192);
  char hex[32];
  std::snprintf(hex, sizeof hex, "0x%x", window);
  auto mode = Start({"--root"}, {std::string("XSCREENSAVER_WINDOW=") + hex});
  ASSERT_TRUE(WaitForSurface(window, 256, 192)) << mode->ErrorOutput();
  EXPECT_TRUE(FramesChange(window, 256, 192));
  other.Destroy(window);
  test::ExpectCleanEnd(*mode);
}

// A hand-edited speed that makes every object divide by zero, every frame:
// the daemon's log gets one line for it, not one an object a frame.
TEST_F(DaemonWindowTest, AStatementThatFailsEveryFrameIsLoggedOnce) {
  test::WriteFile(home.file("orbelune.ini"), "[orbelune]\nPlayspeed=110\n");
  const xcb_window_t window = other.CreateWindow(320, 240);
  auto mode = test::StartOrbeluneCopy({"-window-id", std::to_string(window)}, home);
  ASSERT_TRUE(WaitForSurface(window, 320, 240)) << mode->ErrorOutput();
  const std::string line = "Module1 - Show Image: error 11";
  ASSERT_TRUE(test::WaitUntil(kStartSeconds, [&] {
    return mode->ErrorOutput().find(line) != std::string::npos;
  })) << mode->ErrorOutput();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // many frames
  mode->Signal(SIGTERM);
  test::ExpectEndBySignal(*mode, SIGTERM);
  const std::string log = mode->ErrorOutput();
  EXPECT_EQ(log.find(line), log.rfind(line)) << log;
}

TEST_F(DaemonWindowTest, RootWithoutTheDaemonsWindowDrawsOnTheRootWindowOfTheNamedDisplay) {
  // The display given as the X toolkit's option, none in the environment.
  const std::string display = std::getenv("DISPLAY");
  auto mode = Start({"--root", "-display", display}, {"XSCREENSAVER_WINDOW", "DISPLAY"});
  const auto children = [&] { return other.Children(other.root()).size(); };
  const std::size_t before = children();
  ASSERT_TRUE(test::WaitUntil(kStartSeconds, [&] { return children() > before; }))
      << mode->ErrorOutput();
  const auto root = other.GeometryOf(other.root());
  ASSERT_TRUE(root);
  EXPECT_TRUE(FramesChange(other.root(), root->width, root->height)) << mode->ErrorOutput();
  mode->Signal(SIGTERM);
  test::ExpectEndBySignal(*mode, SIGTERM);
  EXPECT_EQ(children(), before);
}

TEST_F(DaemonWindowTest, NoWindowToDrawInIsToldPlainly) {
  auto badWindow = Start({"--root"}, {"XSCREENSAVER_WINDOW=junk"});
  ASSERT_TRUE(badWindow->WaitForExit(kEndSeconds));
  EXPECT_EQ(badWindow->status(), 1);
  EXPECT_NE(badWindow->ErrorOutput().find("XSCREENSAVER_WINDOW"), std::string::npos);

  auto goneWindow = Start({"-window-id", "0x1ffffff0"});
  ASSERT_TRUE(goneWindow->WaitForExit(kEndSeconds));
  EXPECT_EQ(goneWindow->status(), 1);
  EXPECT_NE(goneWindow->ErrorOutput().find("0x1ffffff0"), std::string::npos)
      << goneWindow->ErrorOutput();

  // There, but no window that draws can go into it.
  const xcb_window_t inputOnly = other.CreateInputOnlyWindow(200, 100);
  auto refused = Start({"-window-id", std::to_string(inputOnly)});
  ASSERT_TRUE(refused->WaitForExit(kEndSeconds));
  EXPECT_EQ(refused->status(), 1);
  EXPECT_NE(refused->ErrorOutput().find("input-only"), std::string::npos) << refused->ErrorOutput();
}

// The daemon's settings dialog passes the settings as options: they count
// for that run, over the settings file, which is left as it was.
TEST_F(DaemonWindowTest, SettingOptionsOverTheSettingsFileForThatRunOnly) {
  constexpr int kWidth = 320, kHeight = 240;
  const std::string settings = "[orbelune]\nUserColor=255\nStarEnabl=-1\n";  // red text, stars
  test::WriteFile(home.file("orbelune.ini"), settings);
  const auto seen = [&](xcb_window_t window, std::uint32_t colour, double seconds = kStartSeconds) {
    return test::WaitUntil(seconds, [&] {
      for (const std::uint32_t p : other.Pixels(window, kWidth, kHeight))
        if ((p & 0xFFFFFF) == colour) return true;
      return false;
    });
  };
  const xcb_window_t asSaved = other.CreateWindow(kWidth, kHeight);
  auto saved = test::StartOrbeluneCopy({"-window-id", std::to_string(asSaved)}, home);
  ASSERT_TRUE(WaitForSurface(asSaved, kWidth, kHeight)) << saved->ErrorOutput();
  EXPECT_TRUE(seen(asSaved, 0xFF0000));
  EXPECT_TRUE(seen(asSaved, 0xFFFFFF));  // a star
  saved.reset();

  const xcb_window_t window = other.CreateWindow(kWidth, kHeight);
  auto mode = test::StartOrbeluneCopy({"-window-id", std::to_string(window), "--color", "#00FF00",
                                       "--no-starfield", "--count", "99", "--speed", "100"},
                                      home);
  ASSERT_TRUE(WaitForSurface(window, kWidth, kHeight)) << mode->ErrorOutput();
  EXPECT_TRUE(seen(window, 0x00FF00)) << mode->ErrorOutput();
  EXPECT_FALSE(seen(window, 0xFF0000, 3));
  EXPECT_FALSE(seen(window, 0xFFFFFF, 1));
  mode->Signal(SIGTERM);
  test::ExpectEndBySignal(*mode, SIGTERM);
  EXPECT_EQ(test::ReadFile(home.file("orbelune.ini")), settings);
}

}  // namespace
}  // namespace orbelune
