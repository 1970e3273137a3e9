#pragma once
// The program run as another process, from a copy in a temporary folder (with
// its help file) so that its settings, registry and password live there and
// nowhere else. Its standard error goes into a file there.
#include <sys/types.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace orbelune::test {

// Where the process's standard error goes: a file the test reads, a pipe whose
// reading end is closed, or nowhere (closed).
enum class ErrorStream { File, UnreadPipe, Closed };

class ShowProcess {
 public:
  // `home` holds the program copy, HOME and XDG_CONFIG_HOME (home/config).
  ShowProcess(const TempDir& home, const std::vector<std::string>& args,
              ErrorStream errors = ErrorStream::File);
  ~ShowProcess();  // kills the process if it still runs
  ShowProcess(const ShowProcess&) = delete;
  ShowProcess& operator=(const ShowProcess&) = delete;

  // True when the process has ended within `seconds`; status() then holds its
  // exit status (128 + signal when killed).
  bool WaitForExit(double seconds);
  bool Running();
  int status() const { return status_; }
  // What the processes started on this home wrote to standard error so far.
  std::string ErrorOutput() const;

 private:
  std::string errorFile_;
  pid_t pid_ = -1;
  int status_ = -1;
};

// The configuration folder that a process started on `home` uses.
std::string ConfigHome(const TempDir& home);

// Stores `password`, required, where a process started on `home` looks.
void RequirePassword(const TempDir& home, const char* password);

// Runs an xdotool command line ("mousemove 10 10"); true when it succeeded.
bool Xdotool(const std::string& arguments);

void SleepSeconds(double seconds);

}  // namespace orbelune::test
