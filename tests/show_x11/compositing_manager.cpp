/*
 * Ties a child process to the ownership of a selection on the display: both together count as up,
 * and teardown waits for each to go.
 */
#include "show_x11/compositing_manager.h"

#include <signal.h>

#include "support/x_client.h"

namespace orbelune::test {
namespace {

constexpr double kStartSeconds = 10.0;
constexpr const char* kSelection = "_NET_WM_CM_S0";

}  // namespace

CompositingManager::CompositingManager(const std::vector<std::string>& argv)
    : process_(std::make_unique<ChildProcess>(argv, std::vector<std::string>{})) {
  // Also stops waiting when the process dies early; a failed start is not reported here, so
  // callers check Up().
  WaitUntil(kStartSeconds, [this] { return Up() || !process_->running(); });
}

CompositingManager::~CompositingManager() {
  process_->Signal(SIGTERM);
  if (!process_->WaitForExit(kStartSeconds)) process_->Signal(SIGKILL);
  process_->WaitForExit(kStartSeconds);
  // Its connection is gone once the server has let its selection go.
  WaitUntil(kStartSeconds, [] { return !XClient().SelectionOwned(kSelection); });
}

// A dead process short-circuits this, so no connection is opened.
bool CompositingManager::Up() { return process_->running() && XClient().SelectionOwned(kSelection); }

}  // namespace orbelune::test
