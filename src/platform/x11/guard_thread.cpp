#include "platform/x11/guard_thread.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "platform/x11/stack_keeper.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

constexpr auto kFrame = std::chrono::milliseconds(16);
constexpr auto kRetry = std::chrono::milliseconds(100);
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

// A connection refused (another client may fill the server's places for
// clients to keep ours out) is tried again a moment later, as long as the
// guard is wanted and the display is there to be asked.
bool GuardThread::Guard(GuardPlan& kept) {
  for (;;) {
    if (Stopping()) return false;
    XConnection x;
    if (x) return GuardOn(x, kept);
    if (!DisplayNamed()) return false;
    WaitForNews(kRetry);
  }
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
  news_.stop = taken.stop;  // an end stays asked for
  return taken;
}

// One connection's guard. Events first, as long as any come (the round
// trips of a repair queue the next ones), acted on with the interface's
// latest news; the frame's look when it is due, however many events come;
// then sleep until the server, the interface or the next frame wakes it.
// True when the connection was cut and another is to take over.
bool GuardThread::GuardOn(XConnection& x, GuardPlan& kept) {
  xcb_connection_t* c = x.get();
  StackKeeper keeper(c, x.root(), program_);
  keeper.Take(kept);
  auto nextLook = Clock::now() + kFrame;
  while (!xcb_connection_has_error(c)) {
    if (!Absorb(Take(), keeper, kept)) return false;
    bool read = false;
    while (XReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      keeper.Read(event.get());
      read = true;
    }
    if (read) {
      if (!Absorb(Take(), keeper, kept)) return false;
      keeper.Act();
    }
    const auto now = Clock::now();
    if (now >= nextLook) {
      keeper.Look();
      nextLook = now + kFrame;
      continue;
    }
    if (read) continue;
    Wait(c, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(nextLook - now).count()));
  }
  return !Stopping();
}

// The interface's news handed to the keeper; false when the guard is to end.
bool GuardThread::Absorb(News news, StackKeeper& keeper, GuardPlan& kept) {
  if (news.stop) return false;
  if (news.plan) {
    kept = std::move(*news.plan);
    keeper.Take(kept);
    keeper.Act();
  }
  if (news.restore) keeper.Restore();
  return true;
}

bool GuardThread::Stopping() {
  std::lock_guard lock(mutex_);
  return news_.stop;
}

bool GuardThread::DisplayNamed() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// Without a connection the news waits (Take finds it later); only an end
// cuts the wait short.
void GuardThread::WaitForNews(std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  for (auto now = Clock::now(); now < end && !Stopping(); now = Clock::now()) {
    pollfd fd{wake_[0], POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count()));
    char drained[64];
    while (read(wake_[0], drained, sizeof drained) > 0) {
    }
  }
}

void GuardThread::Wait(xcb_connection_t* c, int timeoutMs) {
  pollfd fds[] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wake_[0], POLLIN, 0}};
  poll(fds, 2, timeoutMs);
}

}  // namespace orbelune
