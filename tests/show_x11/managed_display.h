#pragma once
// The show's tests under a window manager: when ORBELUNE_TEST_WINDOW_MANAGER
// names one ("openbox"), a private Xvfb of 800 x 600 is started with that
// manager on it before the first test, and made the display of the tests and
// of the programs they start (DISPLAY). Without it, nothing changes.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>

namespace orbelune::test {

class ManagedDisplay : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

 private:
  pid_t server_ = -1, manager_ = -1;
};

}  // namespace orbelune::test
