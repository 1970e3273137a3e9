/*
 * Runs the show as a separate process and judges it from outside, by window captions, viewability
 * and screenshots taken over the test's own X connection. The waits poll against a steady-clock
 * deadline. Since they dereference show_, WaitForShow and ExpectEndsWithin need the process
 * created first.
 */
#include "show_x11/show_fixture.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace orbelune::test {

void ShowTest::StartShow(ErrorStream errors) {
  show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"}, errors);
  WaitForShow();
}

void ShowTest::WaitForShow() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartSeconds);
  while (std::chrono::steady_clock::now() < deadline && show_->Running()) {
    window_ = FindWindowA("Orbelune");
    // A mapped window that is still all black does not count as up; some pixel must differ from
    // zero.
    if (window_ && x_.IsViewable(window_) && Changed(x_.Capture(), Black()) > 0) return;
    SleepSeconds(0.05);
  }
  FAIL() << "the show did not come up";
}

Screenshot ShowTest::Black() {
  Screenshot s{x_.screenWidth(), x_.screenHeight(), {}};
  s.pixels.assign(static_cast<std::size_t>(s.width * s.height), 0);
  return s;
}

bool ShowTest::WaitForWindow(const char* caption, bool shown, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    const HWND w = FindWindowA(caption);
    // With shown false, a missing window and an unviewable one both count as gone.
    if ((w != 0 && x_.IsViewable(w)) == shown) return true;
    SleepSeconds(0.05);
  }
  return false;
}

void ShowTest::SetPassword(const char* password) { RequirePassword(home_, password); }

void ShowTest::ExpectEndsWithin(double seconds) {
  // The exit status is valid only once this wait succeeds.
  ASSERT_TRUE(show_->WaitForExit(seconds)) << "the show goes on\n" << show_->ErrorOutput();
  EXPECT_EQ(show_->status(), 0);
  EXPECT_EQ(FindWindowA("Orbelune"), 0u);
}

bool ShowTest::Animates() {
  Screenshot before = x_.Capture();
  for (int i = 0; i < 20; ++i) {
    SleepSeconds(0.1);
    // Compares with the first capture, so slow drift adds up over about two seconds.
    if (Changed(before, x_.Capture()) > 0) return true;
  }
  return false;
}

}  // namespace orbelune::test
