#include "show_x11/show_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace orbelune::test {

std::string ConfigHome(const TempDir& home) { return home.file("config"); }

ShowProcess::ShowProcess(const TempDir& home, const std::vector<std::string>& args) {
  const std::string program = home.file("orbelune");
  if (!std::filesystem::exists(program))
    std::filesystem::copy_file(ORBELUNE_BINARY, program);
  const std::string config = ConfigHome(home);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
}

ShowProcess::~ShowProcess() {
  if (Running()) {
    ::kill(pid_, SIGKILL);
    WaitForExit(10);
  }
}

bool ShowProcess::Running() {
  if (pid_ <= 0 || status_ >= 0) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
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

bool Xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

void SleepSeconds(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace orbelune::test
