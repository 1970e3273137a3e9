// The full-screen show on a display of two X screens of different sizes: a
// flight on each, input on either ends it, the password dialog on the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/private_x_server.h"
#include "support/screen_checks.h"
#include "support/show_process.h"
#include "support/x_client.h"

namespace orbelune::test {
namespace {

// The longest StartShow polls, not a fixed wait: it returns at the first look that finds both
// screens drawn.
constexpr double kStartSeconds = 20.0;
constexpr double kEndSeconds = 5.0;
constexpr const char* kShow = "Orbelune";
constexpr const char* kMonitor = "Orbelune Monitor";
constexpr const char* kDialog = "Orbelune: Password";

// Two X screens of different sizes.
constexpr int kWidth0 = 1024, kHeight0 = 768, kWidth1 = 800, kHeight1 = 600;

using Clock = std::chrono::steady_clock;

// The cast is needed because the steady clock counts whole ticks: adding a duration of double
// would give a time point of another type, which does not convert back by itself.
Clock::time_point In(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Holds one client for each X screen, since a window search or a capture is asked of one screen at
// a time. StartShow fills in the two window ids that the tests then use. Whatever the show should
// find in its home folder, such as a password, has to be set before StartShow.
class TwoScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Up()) << "no Xvfb with two screens";
    first_ = std::make_unique<XClient>(server_.Screen(0).c_str());
    second_ = std::make_unique<XClient>(server_.Screen(1).c_str());
    // Tells the two clients apart: a second client that had landed on screen 0 would report 1024
    // here, not 800, and every later check would look at the first screen twice.
    ASSERT_EQ(second_->screenWidth(), kWidth1);
  }

  // Starts /s and waits until a window of it is on each screen, each
  // showing something other than black.
  void StartShow() {
    show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"});
    const auto deadline = In(kStartSeconds);
    // A show that exits early ends the loop at once instead of using up the 20 seconds.
    while (Clock::now() < deadline && show_->Running()) {
      window_ = first_->FindByName(kShow);
      monitor_ = second_->FindByName(kMonitor);
      // The ids are tested first, as 0 stands for a window not found; the captures come last, so
      // they are taken only once both windows are viewable.
      if (window_ && monitor_ && first_->IsViewable(window_) && second_->IsViewable(monitor_) &&
          NonBlack(first_->Capture()) > 0 && NonBlack(second_->Capture()) > 0)
        return;
      SleepSeconds(0.05);
    }
    FAIL() << "the show did not come up on both screens";
  }

  // Returns false at the deadline rather than failing, so that each test says itself what is
  // missing. A window found by name but not yet viewable does not count.
  bool WaitForDialog(XClient& screen, double seconds) {
    const auto deadline = In(seconds);
    while (Clock::now() < deadline) {
      const xcb_window_t w = screen.FindByName(kDialog);
      if (w && screen.IsViewable(w)) return true;
      SleepSeconds(0.05);
    }
    return false;
  }

  // Besides the clean exit status, neither screen may still have a window under the show's names.
  void ExpectEndsWithin(double seconds) {
    ASSERT_TRUE(show_->WaitForExit(seconds)) << "the show goes on";
    EXPECT_EQ(show_->status(), 0);
    EXPECT_EQ(first_->FindByName(kShow), 0u);
    EXPECT_EQ(second_->FindByName(kMonitor), 0u);
  }

  std::string Id(xcb_window_t w) const { return std::to_string(w); }

  // The order sets the screen numbers: the 1024x768 entry is screen 0, the 800x600 one screen 1.
  PrivateXServer server_{{std::to_string(kWidth0) + "x" + std::to_string(kHeight0) + "x24",
                          std::to_string(kWidth1) + "x" + std::to_string(kHeight1) + "x24"}};
  // Members are destroyed from the last to the first, so the show goes before its home folder, and
  // the clients go before the server they talk to.
  std::unique_ptr<XClient> first_, second_;
  TempDir home_;
  std::unique_ptr<ShowProcess> show_;
  xcb_window_t window_ = 0, monitor_ = 0;
};

TEST_F(TwoScreensTest, EachScreenFliesItsOwnFlightAndAKeyOnTheSecondEndsTheShow) {
  StartShow();
  EXPECT_EQ(first_->Geometry(window_),
            (std::vector<int>{0, 0, kWidth0, kHeight0}));
  // Each X screen has a root window with its own origin, so this one also starts at 0,0 and not at
  // 1024,0 beside the first.
  EXPECT_EQ(second_->Geometry(monitor_),
            (std::vector<int>{0, 0, kWidth1, kHeight1}));
  EXPECT_TRUE(second_->HasState(monitor_, "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(WatchFlight(*first_, 30).Seen()) << "the first screen does not fly";
  EXPECT_TRUE(WatchFlight(*second_, 30).Seen()) << "the second screen does not fly";
  // The keyboard on the second screen's window.
  ASSERT_TRUE(Xdotool("windowfocus --sync " + Id(monitor_)));
  // The key names no window and goes to the one with the focus, so the focus has to be moved
  // first.
  ASSERT_TRUE(Xdotool("key a"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(TwoScreensTest, AClickOnTheSecondScreenEndsTheShow) {
  StartShow();
  // The middle of the 800x600 screen. The click that follows carries no position and lands where
  // the pointer is.
  ASSERT_TRUE(Xdotool("mousemove --screen 1 400 300"));
  ASSERT_TRUE(Xdotool("click 1"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(TwoScreensTest, AKeyOnTheFirstScreenEndsTheShow) {
  StartShow();
  ASSERT_TRUE(Xdotool("key space"));
  ExpectEndsWithin(kEndSeconds);
}

TEST_F(TwoScreensTest, WithAPasswordAKeyOnTheSecondScreenAsksOnTheFirst) {
  RequirePassword(home_, "sesame");
  StartShow();
  ASSERT_TRUE(Xdotool("windowfocus --sync " + Id(monitor_)));
  ASSERT_TRUE(Xdotool("key x"));
  // The typing has to wait for the dialog: keys sent earlier would not reach its field.
  ASSERT_TRUE(WaitForDialog(*first_, kEndSeconds)) << "no password dialog on the first screen";
  EXPECT_EQ(second_->FindByName(kDialog), 0u);
  ASSERT_TRUE(Xdotool("type --delay 30 sesame"));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
}

// Another program unmaps the second screen's window, then maps a window of
// its own over it: each time the show's window is back over that screen at
// once, as the first screen's is.
TEST_F(TwoScreensTest, TheSecondScreensWindowIsKeptOnTopLikeTheFirst) {
  RequirePassword(home_, "sesame");
  StartShow();
  xcb_connection_t* c = second_->get();
  xcb_unmap_window(c, monitor_);
  // Requests to the server are buffered; without this the unmap might still be unsent when the
  // wait begins.
  second_->Sync();
  SleepSeconds(0.1);
  EXPECT_TRUE(second_->IsViewable(monitor_)) << "the second screen shows the desktop";
  const xcb_window_t over = xcb_generate_id(c);
  const std::uint32_t values[] = {1};
  // Override-redirect keeps a window manager from placing or holding back this window, so mapping
  // it puts it straight over the corner of the show's window.
  xcb_create_window(c, XCB_COPY_FROM_PARENT, over, second_->root(), 0, 0, 300, 200, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(c, over);
  second_->Sync();
  SleepSeconds(0.1);
  EXPECT_TRUE(second_->IsOnTop(monitor_)) << "another window covers the second screen";
  // The show must still take input after both disturbances, and the right password must still end
  // it.
  ASSERT_TRUE(Xdotool("key x"));
  ASSERT_TRUE(WaitForDialog(*first_, kEndSeconds)) << "no password dialog on the first screen";
  ASSERT_TRUE(Xdotool("type --delay 30 sesame"));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
}

}  // namespace
}  // namespace orbelune::test
