/*
 * Carries a stop signal from the handler into ordinary code. The handler writes to a pipe, whose
 * read end wakes Deliver through the event loop, and Deliver calls the registered watches. The
 * first watch installs the handlers and the last one to go puts the previous ones back, while the
 * pipe stays open for reuse.
 */
#include "platform/qt/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

#include "platform/linux/stop_signal.h"

namespace orbelune {
namespace {

constexpr std::array<int, 3> kStopSignals{SIGTERM, SIGINT, SIGHUP};
int gWriteEnd = -1;  // read by the signal handler, which may touch nothing else
int gLastSignal = 0;

// The byte is the signal's number.
extern "C" void WriteStopByte(int signal) {
  // The interrupted code may be about to read errno, which write can change.
  const int savedErrno = errno;
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

class StopSignalPipe {
 public:
  static StopSignalPipe& Instance() {
    static StopSignalPipe pipe;
    return pipe;
  }

  void Add(StopSignalWatch* watch) {
    if (watches_.empty()) Install();
    watches_.push_back(watch);
  }

  void Remove(StopSignalWatch* watch) {
    std::erase(watches_, watch);
    if (watches_.empty()) Uninstall();
  }

 private:
  StopSignalPipe() {
    int ends[2];
    // Non-blocking ends keep a full pipe from stalling the handler and let Deliver's read loop
    // end; on failure readEnd_ stays -1 and Install does nothing.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd_ = ends[0];
    gWriteEnd = ends[1];
  }

  void Install() {
    if (readEnd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Deliver(); });
    struct sigaction action {};
    action.sa_handler = WriteStopByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
      ::sigaction(kStopSignals[i], &action, &previous_[i]);
  }

  void Uninstall() {
    // No notifier means no handlers were installed, and the zeroed previous_ would reset the
    // signals to their default action.
    if (!notifier_) return;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
      ::sigaction(kStopSignals[i], &previous_[i], nullptr);
    notifier_.reset();
  }

  void Deliver() {
    char buffer[64];
    bool signalled = false;
    ssize_t count = 0;
    while ((count = ::read(readEnd_, buffer, sizeof buffer)) > 0) {
      signalled = true;
      // Bytes arrive in order, so SIGINT then SIGTERM, read as 2 and 15, leaves 15 here.
      gLastSignal = buffer[count - 1];
    }
    if (!signalled) return;
    // A watcher may end its own watch while being told.
    const std::vector<StopSignalWatch*> watches = watches_;
    // A pointer from the copy is only compared until found in the live list, since its watch may
    // be gone.
    for (StopSignalWatch* watch : watches)
      if (std::find(watches_.begin(), watches_.end(), watch) != watches_.end()) watch->onSignal_();
  }

  int readEnd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::array<struct sigaction, kStopSignals.size()> previous_{};
  std::vector<StopSignalWatch*> watches_;
};

int LastStopSignal() { return gLastSignal; }

StopSignalWatch::StopSignalWatch(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  StopSignalPipe::Instance().Add(this);
}

StopSignalWatch::~StopSignalWatch() { StopSignalPipe::Instance().Remove(this); }

}  // namespace orbelune
