#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/linux/stop_signal.h"

namespace orbelune {

void EndBySignal(int signal) {
  std::fflush(nullptr);
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signal);
  // A signal whose default action does not end the process.
  ::_exit(128 + signal);
}

}  // namespace orbelune
