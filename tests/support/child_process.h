#pragma once
// The one way the tests start another program: the program under test, a
// compositor, a tool. Its error output goes into a file the test reads (or a
// pipe nobody reads, or nowhere), its standard output optionally too.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace orbelune::test {

// Where the program's standard error goes: a file the test reads, a pipe whose
// reading end is closed, or nowhere (closed).
enum class ErrorStream { File, UnreadPipe, Closed };

struct ChildStreams {
  ErrorStream errors = ErrorStream::File;
  // The file for ErrorStream::File, appended to and kept; empty: a temporary
  // file of the process's own, removed with it.
  std::string errorFile;
  bool keepOutput = false;  // standard output into a temporary file too
};

class ChildProcess {
 public:
  // `env` entries are NAME=value to set, or NAME alone to unset; the rest of
  // the test's environment is passed on. argv[0] is looked up on the PATH.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               ChildStreams streams = {});
  ~ChildProcess();  // kills the program if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Whether it runs now (reaps it when it has ended).
  bool running();
  void Signal(int signal) const;

  // True when the program ended within `seconds`; status() then holds how.
  bool WaitForExit(double seconds);
  // The exit status, or 128 + the signal that ended it; -1 while it runs.
  int status() const { return status_; }

  std::string ErrorOutput() const;
  std::string Output() const;  // with keepOutput

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  std::string errorPath_, outputPath_;
  bool ownErrorFile_ = false;
};

// Polls `condition` every 20 ms for up to `seconds`.
template <class Condition>
bool WaitUntil(double seconds, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace orbelune::test
