#pragma once
// The seat's keyboard through libxkbcommon, with the keymap the compositor
// sends: the user's layout and options, compose sequences from the locale's
// table, and key repeat at the compositor's rate and delay.
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/wayland/seat_input.h"

struct wl_keyboard;

namespace orbelune {

class WaylandKeyboard {
 public:
  using Clock = std::chrono::steady_clock;

  explicit WaylandKeyboard(wl_keyboard* keyboard);
  ~WaylandKeyboard();
  WaylandKeyboard(const WaylandKeyboard&) = delete;
  WaylandKeyboard& operator=(const WaylandKeyboard&) = delete;

  void SetInput(SeatInput* input) { input_ = input; }
  // When the key held down repeats next; nothing while none repeats.
  std::optional<Clock::time_point> NextRepeat() const;
  // Sends the repeats that are due.
  void RepeatDue(Clock::time_point now);

  // The protocol's events.
  void Keymap(std::uint32_t format, int fd, std::uint32_t size);
  void KeyEvent(std::uint32_t key, std::uint32_t state);
  void Modifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                 std::uint32_t group);
  void RepeatInfo(std::int32_t rate, std::int32_t delay);
  void Left();

 private:
  void Translate(xkb_keycode_t code, KeyPress& key);
  void Send(KeyPress& key);

  wl_keyboard* keyboard_;
  SeatInput* input_ = nullptr;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  xkb_compose_table* composeTable_ = nullptr;
  xkb_compose_state* compose_ = nullptr;
  int rate_ = 25;  // repeats a second; 0: none
  std::chrono::milliseconds delay_{600};
  std::optional<xkb_keycode_t> held_;
  Clock::time_point nextRepeat_{};
};

}  // namespace orbelune
