// `orbelune /p ID` as the display settings of a desktop start it: inside a
// window of another program, stopped by a close request, a signal or the end
// of that window.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <chrono>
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

class PreviewProcessTest : public ::testing::Test {
 protected:
  std::unique_ptr<test::ChildProcess> StartPreview(std::uint32_t window,
                                                   std::vector<std::string> env = {}) {
    return test::StartOrbelune({"/p", std::to_string(window)}, home, std::move(env));
  }

  // The picture that the preview put into `window`, once it is there.
  xcb_window_t WaitForPicture(xcb_window_t window) {
    xcb_window_t picture = 0;
    test::WaitUntil(kStartSeconds, [&] {
      const auto children = other.Children(window);
      if (children.size() == 1) picture = children[0];
      return picture != 0;
    });
    return picture;
  }

  test::TempDir home;
  test::ForeignDisplay other;
};

TEST_F(PreviewProcessTest, FillsTheWindowWithChangingFrames) {
  const xcb_window_t parent = other.CreateWindow(152, 112);
  auto preview = StartPreview(parent);
  const xcb_window_t picture = WaitForPicture(parent);
  ASSERT_NE(picture, 0u) << preview->ErrorOutput();
  // The picture is embedded first and then given the window's exact size, so
  // its size may still be on the way when it first appears.
  decltype(other.GeometryOf(picture)) geometry;
  test::WaitUntil(kStartSeconds, [&] {
    geometry = other.GeometryOf(picture);
    return geometry && geometry->width == 152 && geometry->height == 112;
  });
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->x, 0);
  EXPECT_EQ(geometry->y, 0);
  EXPECT_EQ(geometry->width, 152);
  EXPECT_EQ(geometry->height, 112);

  // The white parent is covered, and the picture moves.
  std::vector<std::uint32_t> first;
  ASSERT_TRUE(test::WaitUntil(kStartSeconds, [&] {
    first = other.Pixels(parent, 152, 112);
    return !first.empty() && first[0] == 0 && first[151] == 0 && first.back() == 0;
  }));
  EXPECT_TRUE(test::WaitUntil(kStartSeconds, [&] { return other.Pixels(parent, 152, 112) != first; }));
  EXPECT_TRUE(preview->running());
  preview->Signal(SIGTERM);
  test::ExpectCleanEnd(*preview);
}

// The toolkit's scale factor makes its units larger than the display's pixels;
// the preview window's client area is in the display's pixels.
TEST_F(PreviewProcessTest, ThePictureCoversExactlyTheClientAreaAtEveryScaleFactor) {
  const struct {
    const char* scale;
    int width, height;
  } cases[] = {{"1", 152, 112}, {"2", 152, 112}, {"2", 153, 113}, {"1.5", 161, 97}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("scale ") + c.scale + ", " + std::to_string(c.width) + " x " +
                 std::to_string(c.height));
    const xcb_window_t parent = other.CreateWindow(c.width, c.height);
    auto preview = StartPreview(parent, {std::string("QT_SCALE_FACTOR=") + c.scale});
    const xcb_window_t picture = WaitForPicture(parent);
    ASSERT_NE(picture, 0u) << preview->ErrorOutput();
    // The size may settle just after the picture arrives.
    const test::ForeignDisplay::Geometry clientArea{0, 0, c.width, c.height};
    test::WaitUntil(kStartSeconds, [&] { return other.GeometryOf(picture) == clientArea; });
    EXPECT_EQ(other.GeometryOf(picture), clientArea);

    // The white window is covered up to its last row and column (its corners
    // are black, once no star passes there) ...
    EXPECT_TRUE(test::WaitUntil(kStartSeconds, [&] {
      const auto pixels = other.Pixels(parent, c.width, c.height);
      const std::size_t w = static_cast<std::size_t>(c.width);
      return !pixels.empty() && pixels[0] == 0 && pixels[w - 1] == 0 &&
             pixels[pixels.size() - w] == 0 && pixels.back() == 0;
    })) << "a corner of the preview window is not covered";
    // ... and frames reach every quarter of it.
    const int halfW = c.width / 2, halfH = c.height / 2;
    const struct {
      int x, y;
    } quarters[] = {{0, 0}, {halfW, 0}, {0, halfH}, {halfW, halfH}};
    for (const auto& q : quarters) {
      SCOPED_TRACE("quarter at " + std::to_string(q.x) + ", " + std::to_string(q.y));
      EXPECT_TRUE(test::WaitUntil(kStartSeconds, [&] {
        const auto pixels = other.Pixels(parent, c.width - halfW, c.height - halfH, q.x, q.y);
        return std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p != 0; });
      })) << "nothing is drawn there";
    }
    preview->Signal(SIGTERM);
    test::ExpectCleanEnd(*preview);
    other.Destroy(parent);
  }
}

// The picture goes into the preview window or nowhere: never onto the screen.
TEST_F(PreviewProcessTest, AWindowThatCannotTakeThePictureEndsThePreviewWithoutDrawing) {
  const xcb_window_t inputOnly = other.CreateInputOnlyWindow(200, 150);
  other.WatchTopLevelMaps();
  auto preview = StartPreview(inputOnly);
  test::ExpectCleanEnd(*preview);
  EXPECT_TRUE(other.TopLevelMaps().empty()) << "a window of the preview was shown on the screen";
  EXPECT_TRUE(other.Children(inputOnly).empty());
}

// Settings that make building the text fail bring a message box for every
// text size; a stop must not wait until someone has answered them all.
TEST_F(PreviewProcessTest, AStopEndsThePreviewEvenWhileAMessageBoxWaits) {
  test::WriteFile(home.file("orbelune.ini"), "[orbelune]\nUserColor=green\n");
  const struct {
    const char* how;
    int signal;  // 0: the preview window destroyed; -1: a close request
  } cases[] = {{"preview window gone", 0}, {"SIGTERM", SIGTERM}, {"close request", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const xcb_window_t parent = other.CreateWindow(200, 150);
    auto preview = test::StartOrbeluneCopy({"/p", std::to_string(parent)}, home);
    const xcb_window_t picture = WaitForPicture(parent);
    ASSERT_NE(picture, 0u) << preview->ErrorOutput();
    ASSERT_TRUE(test::WaitUntil(kStartSeconds,
                                [] { return FindWindowA("SCRNSAVE:Orbelune 32") != 0; }))
        << "no message box came up";
    if (c.signal > 0)
      preview->Signal(c.signal);
    else if (c.signal < 0)
      other.SendClose(picture);
    else
      other.Destroy(parent);
    if (c.signal != 0) {
      test::ExpectCleanEnd(*preview, 10.0);
    } else {
      // The toolkit may still paint on the picture that went with the window
      // (its own backing store, whose errors are its own): only the end counts.
      ASSERT_TRUE(preview->WaitForExit(10.0)) << "the program did not end";
      EXPECT_EQ(preview->status(), 0);
    }
    EXPECT_EQ(FindWindowA("SCRNSAVE:Orbelune 32"), 0u);
    if (c.signal != 0) other.Destroy(parent);
  }
}

TEST_F(PreviewProcessTest, ACloseRequestOrAStopSignalTakesThePictureBackAndEnds) {
  const struct {
    const char* how;
    int signal;  // 0: the close request of the window-manager protocol
  } cases[] = {{"close request", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const xcb_window_t parent = other.CreateWindow(200, 150);
    auto preview = StartPreview(parent);
    const xcb_window_t picture = WaitForPicture(parent);
    ASSERT_NE(picture, 0u) << preview->ErrorOutput();
    if (c.signal)
      preview->Signal(c.signal);
    else
      other.SendClose(picture);
    test::ExpectCleanEnd(*preview);
    // The other program's window is as it was: there, empty, its own size.
    EXPECT_NE(IsWindow(parent), 0);
    EXPECT_TRUE(other.Children(parent).empty());
    const auto geometry = other.GeometryOf(parent);
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->width, 200);
    EXPECT_EQ(geometry->height, 150);
    other.Destroy(parent);
  }
}

TEST_F(PreviewProcessTest, APreviewWindowDestroyedWithoutNoticeEndsTheRunQuietly) {
  const xcb_window_t parent = other.CreateWindow(160, 120);
  auto preview = StartPreview(parent);
  ASSERT_NE(WaitForPicture(parent), 0u) << preview->ErrorOutput();
  other.Destroy(parent);
  test::ExpectCleanEnd(*preview);
}

TEST_F(PreviewProcessTest, NoWindowOrOneTooSmallEndsAtOnceWithoutDrawing) {
  const xcb_window_t tooSmall = other.CreateWindow(52, 52);
  const xcb_window_t tooNarrow = other.CreateWindow(52, 300);
  const xcb_window_t tooLow = other.CreateWindow(300, 52);
  const auto before = other.Pixels(tooSmall, 52, 52);
  for (const std::uint32_t window : {0u, 0x1FFFFFF0u, tooSmall, tooNarrow, tooLow}) {
    SCOPED_TRACE(window);
    auto preview = StartPreview(window);
    test::ExpectCleanEnd(*preview);
  }
  for (const xcb_window_t window : {tooSmall, tooNarrow, tooLow})
    EXPECT_TRUE(other.Children(window).empty());
  EXPECT_EQ(other.Pixels(tooSmall, 52, 52), before);
  EXPECT_EQ(FindWindowA("SCRNSAVE:Orbelune 32"), 0u);  // no message either
}

// A settings window minimised, or showing another page: the preview draws
// nothing and sleeps, and goes on at once when it can be seen again.
TEST_F(PreviewProcessTest, AHiddenPreviewPresentsNothingWakesRarelyAndGoesOnWhenShown) {
  const std::string log = home.file("frames");
  const xcb_window_t settings = other.CreateWindow(200, 150);
  const xcb_window_t parent = other.CreateChild(settings, 152, 112);
  auto preview = StartPreview(parent, {"ORBELUNE_FRAME_LOG=" + log});
  ASSERT_NE(WaitForPicture(parent), 0u) << preview->ErrorOutput();
  const auto first = other.Pixels(parent, 152, 112);
  ASSERT_TRUE(
      test::WaitUntil(kStartSeconds, [&] { return other.Pixels(parent, 152, 112) != first; }));

  const test::HiddenRun hidden = test::HideForAWhile(
      *preview, [&] { other.Unmap(settings); }, [&] { other.Map(settings); });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  preview->Signal(SIGTERM);
  test::ExpectCleanEnd(*preview);

  test::ExpectSleptWhileHidden(test::FrameTimes(log), hidden);
}

TEST_F(PreviewProcessTest, AHiddenPreviewStillEndsWithItsWindowOrOnASignal) {
  for (const bool signal : {false, true}) {
    SCOPED_TRACE(signal ? "SIGTERM" : "preview window gone");
    const xcb_window_t settings = other.CreateWindow(200, 150);
    const xcb_window_t parent = other.CreateChild(settings, 152, 112);
    auto preview = StartPreview(parent);
    ASSERT_NE(WaitForPicture(parent), 0u) << preview->ErrorOutput();
    other.Unmap(settings);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (signal)
      preview->Signal(SIGTERM);
    else
      other.Destroy(settings);
    test::ExpectCleanEnd(*preview);
    if (signal) other.Destroy(settings);
  }
}

TEST_F(PreviewProcessTest, ASecondPreviewEndsAtOnceWhileOneRuns) {
  const xcb_window_t first = other.CreateWindow(120, 90);
  const xcb_window_t second = other.CreateWindow(120, 90, 300, 20);
  auto running = StartPreview(first);
  ASSERT_NE(WaitForPicture(first), 0u) << running->ErrorOutput();
  EXPECT_NE(FindWindowA("Orbelune Preview"), 0u);

  auto again = StartPreview(second);
  test::ExpectCleanEnd(*again);
  EXPECT_TRUE(other.Children(second).empty());
  EXPECT_TRUE(running->running());

  running->Signal(SIGTERM);
  test::ExpectCleanEnd(*running);
  EXPECT_EQ(FindWindowA("Orbelune Preview"), 0u);
}

}  // namespace
}  // namespace orbelune
