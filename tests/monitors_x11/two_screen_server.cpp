#include "monitors_x11/two_screen_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace orbelune::test {
namespace {

constexpr int kStartMilliseconds = 20000;

// The display number Xvfb writes into `fd` once it accepts connections.
std::string ReadDisplay(int fd) {
  std::string digits;
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  while (::poll(&p, 1, kStartMilliseconds) > 0 && ::read(fd, &c, 1) == 1 && c != '\n')
    digits.push_back(c);
  return digits.empty() ? std::string() : ":" + digits;
}

}  // namespace

TwoScreenServer::TwoScreenServer() {
  int pipe[2];
  if (::pipe(pipe) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(pipe[0]);
    // Its words on the way out (with two screens it may abort while it ends,
    // leaving nothing behind) are no test's business.
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    // Xvfb picks a free display itself: no clash with other servers.
    const std::string fd = std::to_string(pipe[1]);
    const std::string s0 = std::to_string(kWidth0) + "x" + std::to_string(kHeight0) + "x24";
    const std::string s1 = std::to_string(kWidth1) + "x" + std::to_string(kHeight1) + "x24";
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", s0.c_str(), "-screen", "1",
             s1.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe[1]);
  display_ = ReadDisplay(pipe[0]);
  ::close(pipe[0]);
  if (Up()) ::setenv("DISPLAY", display_.c_str(), 1);
}

TwoScreenServer::~TwoScreenServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace orbelune::test
