/*
 * Runs a copy of the program in a child process and follows it to its end. The constructor forks
 * and redirects standard error, Running collects the exit status without blocking, and WaitForExit
 * and the destructor build on Running. They share pid_ and status_: a status_ of -1 means that no
 * exit has been collected yet. RequirePassword fills the store under the same folder that the
 * child gets as XDG_CONFIG_HOME.
 */
#include "show_x11/show_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/posix/password_hash.h"
#include "platform/posix/password_store.h"
#include "platform/registry.h"

namespace orbelune::test {

std::string ConfigHome(const TempDir& home) { return home.file("config"); }

ShowProcess::ShowProcess(const TempDir& home, const std::vector<std::string>& args,
                         ErrorStream errorStream)
    : errorFile_(home.file("stderr.log")) {
  const std::string program = home.file("orbelune");
  // A second process on the same home reuses the copy; copy_file would throw on an existing
  // target.
  if (!std::filesystem::exists(program)) {
    std::filesystem::copy_file(ORBELUNE_BINARY, program);
    // Installed beside it, as the program finds it.
    const auto help = std::filesystem::path(ORBELUNE_BINARY).parent_path() / "orbelune.hlp";
    std::filesystem::copy_file(help, home.file("orbelune.hlp"));
  }
  const std::string config = ConfigHome(home);
  int unread[2] = {-1, -1};
  if (errorStream == ErrorStream::UnreadPipe && ::pipe(unread) != 0) ADD_FAILURE() << "no pipe";
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // X errors that the toolkit would keep to itself are written out.
    ::setenv("QT_LOGGING_RULES", "qt.qpa.xcb.debug=true", 1);
    switch (errorStream) {
      case ErrorStream::File:
        // O_APPEND lets several processes on one home add to the same log instead of overwriting
        // each other's lines.
        if (const int errors = ::open(errorFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            errors >= 0)
          ::dup2(errors, STDERR_FILENO);
        break;
      case ErrorStream::UnreadPipe:
        ::close(unread[0]);
        ::dup2(unread[1], STDERR_FILENO);
        ::close(unread[1]);
        break;
      case ErrorStream::Closed:
        ::close(STDERR_FILENO);
        break;
    }
    // The default action of SIGPIPE, whatever the test's own is.
    ::signal(SIGPIPE, SIG_DFL);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execv needs the null at the end. It returns only on failure, which then shows as exit status
    // 127.
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  // Nobody reads the pipe.
  if (unread[0] >= 0) ::close(unread[0]);
  if (unread[1] >= 0) ::close(unread[1]);
}

ShowProcess::~ShowProcess() {
  if (Running()) {
    ::kill(pid_, SIGKILL);
    WaitForExit(10);
  }
}

bool ShowProcess::Running() {
  // Once the child is collected, its pid must not be waited for again: waitpid would return -1,
  // which the test below takes for still running.
  if (pid_ <= 0 || status_ >= 0) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

bool ShowProcess::WaitForExit(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (Running()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    SleepSeconds(0.02);
  }
  return true;
}

std::string ShowProcess::ErrorOutput() const {
  return std::filesystem::exists(errorFile_) ? ReadFile(errorFile_) : std::string();
}

void RequirePassword(const TempDir& home, const char* password) {
  ::setenv("XDG_CONFIG_HOME", ConfigHome(home).c_str(), 1);
  const auto hash = HashPassword(password);
  ASSERT_TRUE(hash.has_value());
  EXPECT_FALSE(StorePasswordState(RegistryFilePath(), hash, true).has_value());
  ::unsetenv("XDG_CONFIG_HOME");
}

bool Xdotool(const std::string& arguments) {
  // A shell splits the command line, so quotes and special characters in the arguments follow
  // shell rules.
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

void SleepSeconds(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace orbelune::test
