#pragma once
// The program run as another process, from a copy in a temporary folder (with
// its help file) so that its settings, registry and password live there and
// nowhere else. Its standard error goes into a file there.
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/test_support.h"

namespace orbelune::test {

class ShowProcess {
 public:
  // `home` holds the program copy (of `program`), HOME and XDG_CONFIG_HOME
  // (home/config).
  ShowProcess(const TempDir& home, const std::vector<std::string>& args,
              ErrorStream errors = ErrorStream::File, const std::string& program = ORBELUNE_BINARY);

  // True when the process has ended within `seconds`; status() then holds its
  // exit status (128 + signal when killed).
  bool WaitForExit(double seconds) { return process_->WaitForExit(seconds); }
  bool Running() { return process_->running(); }
  int status() const { return process_->status(); }
  // What the processes started on this home wrote to standard error so far.
  std::string ErrorOutput() const;

 private:
  std::string errorFile_;
  std::unique_ptr<ChildProcess> process_;
};

// The configuration folder that a process started on `home` uses.
std::string ConfigHome(const TempDir& home);

// Stores `password`, required, where a process started on `home` looks.
void RequirePassword(const TempDir& home, const char* password);

// Runs an xdotool command line ("mousemove 10 10"); true when it succeeded.
bool Xdotool(const std::string& arguments);

void SleepSeconds(double seconds);

}  // namespace orbelune::test
