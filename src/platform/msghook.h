#pragma once
// The message hook: watches one window of ours and tells its owner when a
// message that is switched on reaches that window. The owner's handler always
// runs inside a yield to the window system, never while other code of the
// program is half-way through something, and never inside a signal handler.
//
// Message 16 (WM_CLOSE) reaches the watched window when another program asks it
// to close (a WM_DELETE_WINDOW request of the window-manager protocol), and
// when the process is asked to end with SIGTERM, SIGINT or SIGHUP, which is how
// screen-saver managers stop the programs they start. While a hook with
// message 16 switched on exists, those signals no longer end the process.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/window_handle.h"

namespace orbelune {

inline constexpr std::int32_t WM_CLOSE = 16;

class Msghook {
 public:
  using MessageHandler = std::function<void(std::int32_t message)>;

  explicit Msghook(MessageHandler onMessage);
  ~Msghook();
  Msghook(const Msghook&) = delete;
  Msghook& operator=(const Msghook&) = delete;

  void SetHwnd(HWND window);  // the watched window; 0 watches none
  void SetMessage(std::int32_t message, bool on);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelune
