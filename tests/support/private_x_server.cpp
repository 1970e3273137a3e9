#include "support/private_x_server.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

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

PrivateXServer::PrivateXServer(const std::vector<std::string>& screens) {
  int pipe[2];
  if (::pipe(pipe) != 0) return;
  // -noreset: a server that starts over each time its last client leaves can
  // turn the next one away while it resets. Its words (with two screens it
  // may abort while it ends, leaving nothing behind) go into a file of its
  // own, not into the test's output.
  std::vector<std::string> argv{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-nolisten", "tcp",
                                "-noreset"};
  for (std::size_t i = 0; i < screens.size(); ++i)
    argv.insert(argv.end(), {"-screen", std::to_string(i), screens[i]});
  server_ = std::make_unique<ChildProcess>(argv, std::vector<std::string>{});
  ::close(pipe[1]);
  display_ = ReadDisplay(pipe[0]);
  ::close(pipe[0]);
  if (!Up()) return;
  if (const char* before = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    previousDisplay_ = before;
  }
  ::setenv("DISPLAY", display_.c_str(), 1);
}

PrivateXServer::~PrivateXServer() {
  if (server_ && server_->running()) {
    server_->Signal(SIGTERM);
    server_->WaitForExit(10);
  }
  if (!Up()) return;
  if (hadDisplay_)
    ::setenv("DISPLAY", previousDisplay_.c_str(), 1);
  else
    ::unsetenv("DISPLAY");
}

}  // namespace orbelune::test
