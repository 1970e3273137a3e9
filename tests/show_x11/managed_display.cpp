#include "show_x11/managed_display.h"

#include <signal.h>

#include <cstdlib>
#include <memory>

#include "support/show_process.h"
#include "support/x_client.h"

namespace orbelune::test {
namespace {

// A window manager holds the selection WM_S0 once it manages the screen.
bool Managed() { return XClient().SelectionOwned("WM_S0"); }

}  // namespace

void ManagedDisplay::SetUp() {
  const char* manager = std::getenv("ORBELUNE_TEST_WINDOW_MANAGER");
  if (!manager || !*manager) return;
  server_ = std::make_unique<PrivateXServer>(std::vector<std::string>{"800x600x24"});
  ASSERT_TRUE(server_->Up()) << "no Xvfb";
  manager_ = std::make_unique<ChildProcess>(std::vector<std::string>{manager},
                                            std::vector<std::string>{});
  for (int i = 0; i < 200 && !Managed(); ++i) SleepSeconds(0.05);
  ASSERT_TRUE(Managed()) << manager << " does not manage the screen\n" << manager_->ErrorOutput();
}

void ManagedDisplay::TearDown() {
  if (manager_ && manager_->running()) {
    manager_->Signal(SIGTERM);
    manager_->WaitForExit(10);
  }
  manager_.reset();
  server_.reset();
}

// Registered with every run of the show's tests; it acts only when asked to.
const ::testing::Environment* const kManagedDisplay =
    ::testing::AddGlobalTestEnvironment(new ManagedDisplay);

}  // namespace orbelune::test
