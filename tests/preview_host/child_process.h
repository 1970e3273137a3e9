#pragma once
// A program started by a test, with its error output kept in a file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace orbelune::test {

class ChildProcess {
 public:
  // `env` entries are NAME=value to set, or NAME alone to unset.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    char path[] = "/tmp/orbelune-child-XXXXXX";
    const int fd = ::mkstemp(path);
    errorPath_ = path;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fd, 2);
      for (const auto& e : env) {
        const auto eq = e.find('=');
        if (eq == std::string::npos)
          ::unsetenv(e.c_str());
        else
          ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
      }
      std::vector<char*> args;
      for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      ::execvp(args[0], args.data());
      ::_exit(127);
    }
    ::close(fd);
  }

  ~ChildProcess() {
    if (running()) {
      ::kill(pid_, SIGKILL);
      WaitForExit(5);
    }
    ::unlink(errorPath_.c_str());
  }

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running() const { return !exited_; }
  void Signal(int signal) const { ::kill(pid_, signal); }

  // True when the program ended within `seconds`.
  bool WaitForExit(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!exited_) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (std::chrono::steady_clock::now() > deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exited_;
  }

  // The exit status, or 128 + the signal that ended it.
  int status() const { return status_; }

  std::string ErrorOutput() const {
    std::ifstream in(errorPath_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = -1;
  std::string errorPath_;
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
