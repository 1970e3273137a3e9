#pragma once
// The stack keeper on a thread of its own, with a connection of its own: the
// repairs never wait for the interface's thread, which may be drawing a frame,
// handling a dialog or checking a password when another program strikes.
// The interface sends it the windows to keep; it wakes on the server's
// events, on a new plan and once a frame. Any client may cut any other's
// connection (KillClient): a cut one is made anew, and the guard goes on.
#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/x11/guard_plan.h"
#include "platform/x11/id_range.h"

namespace orbelune {

class StackKeeper;
class XConnection;

class GuardThread {
 public:
  // `program`: the ids of the toolkit's connection, whose windows are ours.
  explicit GuardThread(IdRange program);
  ~GuardThread();  // the thread ends, and its windows (covers) with it
  GuardThread(const GuardThread&) = delete;
  GuardThread& operator=(const GuardThread&) = delete;

  // From the interface's thread: keep these windows from now on; `restore`
  // puts everything back in place at once.
  void Keep(GuardPlan plan, bool restore);

 private:
  struct News {
    std::optional<GuardPlan> plan;
    bool restore = false;
    bool stop = false;
  };
  bool Guard(GuardPlan& kept);
  bool GuardOn(XConnection& x, GuardPlan& kept);
  bool Absorb(News news, StackKeeper& keeper, GuardPlan& kept);
  bool Stopping();
  static bool DisplayNamed();
  void WaitForNews(std::chrono::milliseconds timeout);
  News Take();
  void Wake();
  void Wait(xcb_connection_t* c, int timeoutMs);

  IdRange program_;
  int wake_[2] = {-1, -1};  // a pipe: the interface's nudge
  std::mutex mutex_;
  News news_;
  std::thread thread_;
};

}  // namespace orbelune
