#pragma once
// The full-screen show as another process on the test's X server: started
// with /s on a home of its own, looked at through the test's own connection.
#include <gtest/gtest.h>

#include <memory>

#include "platform/user.h"
#include "support/screen_checks.h"
#include "support/show_process.h"
#include "support/x_client.h"
#include "support/test_support.h"

namespace orbelune::test {

inline constexpr double kStartSeconds = 20.0;
inline constexpr double kEndSeconds = 5.0;
inline constexpr const char* kPasswordDialog = "Orbelune: Password";

class ShowTest : public ::testing::Test {
 protected:
  // Starts /s and waits until its window covers the screen and animates.
  void StartShow(ErrorStream errors = ErrorStream::File);
  // Waits until the show of show_ covers the screen and animates.
  void WaitForShow();
  Screenshot Black();
  // Waits until a window with the caption is on the screen (or gone).
  bool WaitForWindow(const char* caption, bool shown, double seconds);
  // Stores a password, required, where the program started on home_ looks.
  void SetPassword(const char* password);
  void ExpectEndsWithin(double seconds);
  // The animation goes on: the screen changes within a while.
  bool Animates();

  TempDir home_;
  XClient x_;
  std::unique_ptr<ShowProcess> show_;
  HWND window_ = 0;
};

}  // namespace orbelune::test
