// A protected show started while another program holds the keyboard or the
// pointer: it tries for a few seconds, locks when the other lets go, and
// otherwise refuses to start, in a box on the desktop, on standard error and
// in its exit status, instead of covering the screen and taking no key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "show_x11/show_fixture.h"

namespace orbelune::test {
namespace {

constexpr const char* kMessageBox = "SCRNSAVE:Orbelune 32";
constexpr const char* kPassword = "sesame";
constexpr double kRefusalSeconds = 15.0;  // the tries, and a start of the program

struct Held {
  const char* what;
  bool (XClient::*grab)();
  void (XClient::*ungrab)();
};

class InputTakenTest : public ShowTest, public ::testing::WithParamInterface<Held> {
 protected:
  void SetUp() override {
    SetPassword(kPassword);
    ASSERT_TRUE((other_.*GetParam().grab)()) << "the test cannot take it";
  }
  void TearDown() override { (other_.*GetParam().ungrab)(); }
  XClient other_;  // the program that holds it
};

TEST_P(InputTakenTest, HeldThroughoutTheShowRefusesToStartAndSaysWhy) {
  show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"});
  ASSERT_TRUE(WaitForWindow(kMessageBox, true, kRefusalSeconds)) << "nothing said\n"
                                                                 << show_->ErrorOutput();
  EXPECT_FALSE(x_.IsViewable(FindWindowA("Orbelune"))) << "a lock that takes no input covers the screen";
  const std::string said = show_->ErrorOutput();
  EXPECT_NE(said.find("cannot lock the screen"), std::string::npos) << said;
  EXPECT_NE(said.find("holds the keyboard or the pointer"), std::string::npos) << said;
  (other_.*GetParam().ungrab)();
  ASSERT_TRUE(Xdotool("key Return"));  // the box has the focus
  ASSERT_TRUE(show_->WaitForExit(kEndSeconds)) << "the box stays";
  EXPECT_EQ(show_->status(), 1);
}

TEST_P(InputTakenTest, LetGoOfWithinASecondTheShowLocks) {
  show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"});
  SleepSeconds(1.0);
  (other_.*GetParam().ungrab)();
  WaitForShow();
  EXPECT_FALSE(x_.GrabKeyboard()) << "the keyboard is not held";
  x_.UngrabKeyboard();
  ASSERT_TRUE(Xdotool("key x"));
  ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
  ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
  ASSERT_TRUE(Xdotool("key Return"));
  ExpectEndsWithin(kEndSeconds);
}

INSTANTIATE_TEST_SUITE_P(ByAnotherProgram, InputTakenTest,
                         ::testing::Values(Held{"Keyboard", &XClient::GrabKeyboard, &XClient::UngrabKeyboard},
                                           Held{"Pointer", &XClient::GrabPointer, &XClient::UngrabPointer}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace orbelune::test
