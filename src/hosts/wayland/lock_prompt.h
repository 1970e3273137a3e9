#pragma once
// The password prompt that a Wayland lock draws on its own surfaces, with the
// rules of the toolkit's password dialog: the typed password is never shown
// (one dot a character) and wiped once checked; Enter checks it, Escape
// cancels (a refusal); a wrong password is held on screen for a moment,
// longer after several in a row (password_tries.h), with keys ignored, and
// then counts as a refusal; a right one starts the count again. The stored
// password or the login password, whichever the store names (the check of
// the login password may take the system's seconds). When the password
// cannot be checked at all, the prompt says why and can only be closed,
// which is a refusal too.
#include <chrono>
#include <cstddef>
#include <string>

#include "platform/posix/password_store.h"
#include "platform/wayland/seat_input.h"

namespace orbelune {

class LockPrompt {
 public:
  using Clock = std::chrono::steady_clock;

  explicit LockPrompt(PasswordState state);
  ~LockPrompt();  // wipes what was typed
  LockPrompt(const LockPrompt&) = delete;
  LockPrompt& operator=(const LockPrompt&) = delete;

  // A key typed while the prompt shows; true when what it shows changed.
  bool Key(const KeyPress& key, Clock::time_point now);
  // Ends a hold that is over; true when the prompt then closed.
  bool Tick(Clock::time_point now);

  bool Done() const { return done_; }
  bool Accepted() const { return accepted_; }
  bool CanCheck() const { return CanCheckPassword(state_); }
  bool Holding() const { return holding_; }
  Clock::time_point HoldEnd() const { return holdEnd_; }
  // What it shows.
  std::size_t TypedCharacters() const;
  const std::string& Message() const { return message_; }
  std::string Reason() const;

 private:
  void Check(Clock::time_point now);
  void Wipe();

  PasswordState state_;
  std::string typed_;
  std::string message_;
  bool holding_ = false;
  Clock::time_point holdEnd_{};
  bool done_ = false;
  bool accepted_ = false;
};

}  // namespace orbelune
