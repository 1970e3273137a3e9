#include "show_x11/managed_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "show_x11/show_process.h"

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

void Quiet() {
  const int quiet = ::open("/dev/null", O_WRONLY);
  ::dup2(quiet, STDOUT_FILENO);
  ::dup2(quiet, STDERR_FILENO);
}

// A window manager holds the selection WM_S0 once it manages the screen.
bool Managed() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool managed = false;
  if (!xcb_connection_has_error(c)) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 5, "WM_S0"), nullptr), &std::free);
    if (atom) {
      std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
          xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr), &std::free);
      managed = owner && owner->owner != XCB_WINDOW_NONE;
    }
  }
  xcb_disconnect(c);
  return managed;
}

}  // namespace

void ManagedDisplay::SetUp() {
  const char* manager = std::getenv("ORBELUNE_TEST_WINDOW_MANAGER");
  if (!manager || !*manager) return;
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  server_ = ::fork();
  if (server_ == 0) {
    ::close(pipe[0]);
    Quiet();
    const std::string fd = std::to_string(pipe[1]);
    // -noreset: the looks for the manager below are the server's only client
    // until the manager connects, and a server that starts over each time
    // its last client leaves can turn the manager away while it resets.
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe[1]);
  const std::string display = ReadDisplay(pipe[0]);
  ::close(pipe[0]);
  ASSERT_FALSE(display.empty()) << "no Xvfb";
  ::setenv("DISPLAY", display.c_str(), 1);
  manager_ = ::fork();
  if (manager_ == 0) {
    Quiet();
    ::execlp(manager, manager, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  for (int i = 0; i < 200 && !Managed(); ++i) SleepSeconds(0.05);
  ASSERT_TRUE(Managed()) << manager << " does not manage the screen";
}

void ManagedDisplay::TearDown() {
  for (const pid_t pid : {manager_, server_}) {
    if (pid <= 0) continue;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
}

// Registered with every run of the show's tests; it acts only when asked to.
const ::testing::Environment* const kManagedDisplay =
    ::testing::AddGlobalTestEnvironment(new ManagedDisplay);

}  // namespace orbelune::test
