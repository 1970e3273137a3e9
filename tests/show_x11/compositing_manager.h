#pragma once
// A compositing manager (picom, xcompmgr) on the test's display while the
// object lives: started with the command line given and waited for until it
// owns _NET_WM_CM_S0, then stopped and waited for until the selection is
// free again, so that the next test finds the display as it was.
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace orbelune::test {

class CompositingManager {
 public:
  explicit CompositingManager(const std::vector<std::string>& argv);
  ~CompositingManager();
  CompositingManager(const CompositingManager&) = delete;
  CompositingManager& operator=(const CompositingManager&) = delete;

  // Whether it draws the screen now.
  bool Up();
  std::string ErrorOutput() const { return process_->ErrorOutput(); }

 private:
  std::unique_ptr<ChildProcess> process_;
};

}  // namespace orbelune::test
