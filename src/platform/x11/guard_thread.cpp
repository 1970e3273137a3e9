#include "platform/x11/guard_thread.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "platform/x11/stack_keeper.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

constexpr auto kFrame = std::chrono::milliseconds(16);
using Clock = std::chrono::steady_clock;

}  // namespace

GuardThread::GuardThread(IdRange program) : program_(program) {
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  thread_ = std::thread([this] {
    GuardPlan kept;
    while (Guard(kept)) {
    }
  });
}

GuardThread::~GuardThread() {
  if (thread_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      news_.stop = true;
    }
    Wake();
    thread_.join();
  }
  for (const int fd : wake_)
    if (fd >= 0) close(fd);
}

void GuardThread::Keep(GuardPlan plan, bool restore) {
  {
    std::lock_guard lock(mutex_);
    news_.plan = std::move(plan);
    news_.restore = news_.restore || restore;
  }
  Wake();
}

void GuardThread::Wake() {
  const char nudge = 1;
  if (write(wake_[1], &nudge, 1) < 0) {
    // Full: the thread has a nudge waiting already.
  }
}

GuardThread::News GuardThread::Take() {
  char drained[64];
  while (read(wake_[0], drained, sizeof drained) > 0) {
  }
  std::lock_guard lock(mutex_);
  News taken = std::move(news_);
  news_ = News{};
  return taken;
}

// One connection's guard. Events first, as long as any come (the round
// trips of a repair queue the next ones); then the frame's look; then sleep
// until the server, the interface or the next frame wakes it. True when the
// connection was cut and another is to take over.
bool GuardThread::Guard(GuardPlan& kept) {
  XConnection x;
  if (!x) return false;
  xcb_connection_t* c = x.get();
  StackKeeper keeper(c, x.root(), program_);
  keeper.Take(kept);
  auto nextLook = Clock::now() + kFrame;
  while (!xcb_connection_has_error(c)) {
    News news = Take();
    if (news.stop) return false;
    if (news.plan) {
      kept = std::move(*news.plan);
      keeper.Take(kept);
    }
    if (news.restore) keeper.Restore();
    bool read = news.plan.has_value();
    while (XReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      keeper.Read(event.get());
      read = true;
    }
    if (read) {
      keeper.Act();
      continue;
    }
    const auto now = Clock::now();
    if (now >= nextLook) {
      keeper.Look();
      nextLook = now + kFrame;
      continue;
    }
    Wait(c, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(nextLook - now).count()));
  }
  std::lock_guard lock(mutex_);
  return !news_.stop;
}

void GuardThread::Wait(xcb_connection_t* c, int timeoutMs) {
  pollfd fds[] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wake_[0], POLLIN, 0}};
  poll(fds, 2, timeoutMs);
}

}  // namespace orbelune
