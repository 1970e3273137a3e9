#pragma once
// SIGTERM, SIGINT and SIGHUP turned into calls made from the event loop: the
// signal handler only writes a byte into a pipe, and a socket notifier on the
// other end calls the watchers during the next yield.
#include <functional>

namespace orbelune {

class StopSignalWatch {
 public:
  // While at least one watch exists, the three signals call every watch's
  // `onSignal` instead of ending the process.
  explicit StopSignalWatch(std::function<void()> onSignal);
  ~StopSignalWatch();
  StopSignalWatch(const StopSignalWatch&) = delete;
  StopSignalWatch& operator=(const StopSignalWatch&) = delete;

 private:
  std::function<void()> onSignal_;
  friend class StopSignalPipe;
};

}  // namespace orbelune
