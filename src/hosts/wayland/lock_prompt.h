#pragma once
// The password prompt that a Wayland lock draws on its own surfaces, with the
// rules of the toolkit's password dialog: the typed password is never shown
// (one dot a character) and wiped once handed to the check; Enter checks it,
// Escape cancels (a refusal). The check runs on a thread of its own (the
// login password's may take the system's seconds), the prompt saying that it
// checks and taking no key meanwhile; a wrong password is then held on
// screen for a moment, longer after several in a row (password_tries.h),
// with keys ignored, and then counts as a refusal; a right one starts the
// count again. The stored password or the login password, whichever the
// store names. When the password cannot be checked at all, the prompt says
// why and can only be closed, which is a refusal too.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/posix/background_task.h"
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
  // Takes the check's verdict once it is in, and ends a hold that is over;
  // true when what it shows changed (or it closed).
  bool Tick(Clock::time_point now);

  bool Done() const { return done_; }
  bool Accepted() const { return accepted_; }
  bool CanCheck() const { return CanCheckPassword(state_); }
  bool LoginPassword() const { return state_.loginPassword; }
  bool Checking() const { return check_.has_value(); }
  bool Holding() const { return holding_; }
  Clock::time_point HoldEnd() const { return holdEnd_; }
  // What it shows.
  std::size_t TypedCharacters() const;
  const std::string& Message() const { return message_; }
  std::string Reason() const;

 private:
  void Check();
  void Verdict(PasswordVerdict verdict, Clock::time_point now);
  void Wipe();

  PasswordState state_;
  std::string typed_;
  std::string message_;
  std::optional<BackgroundTask<PasswordVerdict>> check_;
  bool holding_ = false;
  Clock::time_point holdEnd_{};
  bool done_ = false;
  bool accepted_ = false;
};

}  // namespace orbelune
