#pragma once
// Work that runs on a thread of its own while whoever started it goes on,
// here a password check: the prompt that asked for it stays drawn and
// answering while the check runs (a wrong login password takes seconds).
// Toolkit-free: the owner asks for the result when it likes, from any loop.
// The owner may go before the work is done; the work then ends unseen.
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace orbelune {

template <class Result>
class BackgroundTask {
 public:
  // `work` is destroyed as soon as it has run, so a password it holds goes
  // before the result is told.
  template <class Work>
  explicit BackgroundTask(Work work) : shared_(std::make_shared<Shared>()) {
    auto task = std::make_shared<std::optional<Work>>(std::move(work));
    const auto run = [shared = shared_, task] {
      std::optional<Result> result((**task)());
      task->reset();
      const std::lock_guard lock(shared->mutex);
      shared->result = std::move(result);
    };
    try {
      std::thread(run).detach();
    } catch (const std::system_error&) {
      run();  // no thread to be had: the work runs here, late rather than never
    }
  }

  // The result once the work is done.
  std::optional<Result> Poll() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->result;
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::optional<Result> result;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace orbelune
