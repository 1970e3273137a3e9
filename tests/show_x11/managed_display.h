#pragma once
// The show's tests under a window manager: when ORBELUNE_TEST_WINDOW_MANAGER
// names one ("openbox"), a private Xvfb of 800 x 600 is started with that
// manager on it before the first test, and made the display of the tests and
// of the programs they start (DISPLAY). Without it, nothing changes.
#include <gtest/gtest.h>

#include <memory>

#include "support/child_process.h"
#include "support/private_x_server.h"

namespace orbelune::test {

class ManagedDisplay : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

 private:
  std::unique_ptr<PrivateXServer> server_;
  std::unique_ptr<ChildProcess> manager_;
};

}  // namespace orbelune::test
