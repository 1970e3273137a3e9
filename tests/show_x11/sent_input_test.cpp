// Input that another program merely sends to the show's windows (SendEvent,
// which any client may use on any window) is not the user's: it neither opens
// the password dialog nor types into it, and a password sent with Return
// never ends the show.
#include <gtest/gtest.h>

#include <string>

#include "show_x11/attacks.h"
#include "show_x11/show_fixture.h"
#include "support/foreign_display.h"

namespace orbelune::test {
namespace {

constexpr const char* kPassword = "sesame";
constexpr double kNeverSeconds = 1.5;  // how long what must not come is waited for
// Key codes on the server's default map.
constexpr std::uint8_t kKeyX = 53;
constexpr std::uint8_t kReturn = 36;
constexpr std::uint8_t kPasswordKeys[] = {39, 26, 39, 38, 58, 26};  // s e s a m e

class SentInputTest : public ShowTest {
 protected:
  void SetUp() override { SetPassword(kPassword); }
  void TypeRealPasswordAndEnd() {
    ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
    ASSERT_TRUE(Xdotool("key Return"));
    ExpectEndsWithin(kEndSeconds);
  }
};

struct SentEvent {
  const char* what;
  std::uint8_t type;
  std::uint8_t detail;
};

class SentToTheShowTest : public SentInputTest, public ::testing::WithParamInterface<SentEvent> {};

TEST_P(SentToTheShowTest, OpensNoPasswordDialog) {
  StartShow();
  Attacker a(x_);
  const auto show = static_cast<xcb_window_t>(window_);
  // Moves go far enough apart to count; keys and buttons are pressed and let go.
  for (int i = 0; i < 8; ++i) {
    a.SendInput(show, GetParam().type, GetParam().detail, 100 + 40 * i, 100 + 30 * i);
    if (GetParam().type != XCB_MOTION_NOTIFY)
      a.SendInput(show, static_cast<std::uint8_t>(GetParam().type + 1), GetParam().detail, 100, 100);
  }
  EXPECT_FALSE(WaitForWindow(kPasswordDialog, true, kNeverSeconds)) << "sent input opened the dialog";
  ASSERT_TRUE(show_->Running()) << "sent input ended the show";
  ASSERT_TRUE(Xdotool("key x"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
  TypeRealPasswordAndEnd();
}

INSTANTIATE_TEST_SUITE_P(ByAnotherProgram, SentToTheShowTest,
                         ::testing::Values(SentEvent{"Key", XCB_KEY_PRESS, kKeyX},
                                           SentEvent{"Button", XCB_BUTTON_PRESS, 1},
                                           SentEvent{"Moves", XCB_MOTION_NOTIFY, 0}),
                         [](const auto& p) { return std::string(p.param.what); });

// No window manager manages the show's windows or its dialog, so none asks
// them to close: such a request comes from some other program. Believed, it
// would open the dialog, or close it as a refusal, again and again.
TEST_F(SentInputTest, ACloseRequestSentToTheShowOpensNoPasswordDialog) {
  StartShow();
  const auto show = static_cast<xcb_window_t>(window_);
  ForeignDisplay other;
  other.SendClose(show);
  // The window it draws in, too, whose close would hide the animation.
  for (const xcb_window_t inside : x_.Children(show)) other.SendClose(inside);
  EXPECT_FALSE(WaitForWindow(kPasswordDialog, true, kNeverSeconds)) << "a sent close request opened the dialog";
  ASSERT_TRUE(show_->Running()) << "a sent close request ended the show";
  EXPECT_TRUE(Animates()) << "the animation does not go on";
  ASSERT_TRUE(Xdotool("key x"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
  TypeRealPasswordAndEnd();
}

TEST_F(SentInputTest, ACloseRequestSentToThePasswordDialogLeavesItAnswering) {
  StartShow();
  ASSERT_TRUE(Xdotool("key x"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
  ForeignDisplay().SendClose(static_cast<xcb_window_t>(FindWindowA(kPasswordDialog)));
  SleepSeconds(kNeverSeconds);
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, 0.2)) << "a sent close request closed the dialog";
  TypeRealPasswordAndEnd();
}

TEST_F(SentInputTest, APasswordSentToTheDialogNeitherEndsTheShowNorStaysInTheField) {
  StartShow();
  ASSERT_TRUE(Xdotool("key x"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
  const auto dialog = static_cast<xcb_window_t>(FindWindowA(kPasswordDialog));
  Attacker a(x_);
  for (const std::uint8_t key : kPasswordKeys) {
    a.SendInput(dialog, XCB_KEY_PRESS, key, 10, 10);
    a.SendInput(dialog, XCB_KEY_RELEASE, key, 10, 10);
  }
  a.SendInput(dialog, XCB_KEY_PRESS, kReturn, 10, 10);
  SleepSeconds(kNeverSeconds);
  ASSERT_TRUE(show_->Running()) << "a sent password ended the show";
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "the dialog went";
  // Had the sent characters been taken, the field would not hold the password alone.
  TypeRealPasswordAndEnd();
}

}  // namespace
}  // namespace orbelune::test
