#include "platform/posix/standard_streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace orbelune {
namespace {

// Caught rather than ignored: an ignored signal stays ignored in every program
// started from here (a browser, a shell), a caught one is reset by exec.
void NoteBrokenPipe(int) {}

bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

void GuardStandardStreams() {
  // Filled from the lowest number up: open() gives the lowest free one.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (IsOpen(fd)) continue;
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0 && null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
  struct sigaction action {};
  action.sa_handler = &NoteBrokenPipe;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace orbelune
