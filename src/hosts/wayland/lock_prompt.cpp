/*
 * Turns key presses into a typed password, a background check of it and one final answer. Key
 * edits the text or starts the check; Tick collects the verdict and later ends a refusal's hold.
 * Tick must be called repeatedly, since nothing else here polls the check or notices that the hold
 * is over. Accepted becomes true only through a Match; Escape, a wrong password and closing a
 * prompt that cannot check leave it false.
 */
#include "hosts/wayland/lock_prompt.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <cstring>

#include "platform/posix/password_tries.h"
#include "platform/posix/secret_text.h"

namespace orbelune {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Text that a key types into a field: nothing below the space (controls).
bool Typeable(const std::string& text) {
  // The cast keeps the lead byte of a non-ASCII character, such as 0xC3, from comparing as
  // negative where char is signed.
  return !text.empty() && static_cast<unsigned char>(text.front()) >= 0x20 && text.front() != 0x7F;
}

}  // namespace

LockPrompt::LockPrompt(PasswordState state) : state_(std::move(state)) { typed_.reserve(256); }

LockPrompt::~LockPrompt() { Wipe(); }

void LockPrompt::Wipe() {
  // A plain memset before the clear could be optimised away; explicit_bzero is not.
  if (!typed_.empty()) ::explicit_bzero(typed_.data(), typed_.size());
  typed_.clear();
}

bool LockPrompt::Key(const KeyPress& key, Clock::time_point) {
  if (done_ || holding_ || Checking()) return false;
  if (!CanCheck()) {
    if (key.keysym == XKB_KEY_Return || key.keysym == XKB_KEY_KP_Enter || key.keysym == XKB_KEY_Escape)
      done_ = true;
    return done_;
  }
  switch (key.keysym) {
    case XKB_KEY_Return:
    case XKB_KEY_KP_Enter:
      Check();
      return true;
    case XKB_KEY_Escape:
      Wipe();
      done_ = true;
      return true;
    // Removes a whole UTF-8 character: for "é" (C3 A9) the loop drops A9 and the line after it C3.
    case XKB_KEY_BackSpace:
      while (!typed_.empty() && IsContinuationByte(typed_.back())) typed_.pop_back();
      if (!typed_.empty()) typed_.pop_back();
      return true;
    default:
      break;
  }
  if (!Typeable(key.text)) return false;
  // Grown in place would leave copies behind in freed memory: room first.
  if (typed_.capacity() < typed_.size() + key.text.size()) {
    std::string grown;
    // With 256 bytes typed and no room left, one more byte reserves 2 * 257 + 32 = 546, so neither
    // the copy nor the append below reallocates.
    grown.reserve(2 * (typed_.size() + key.text.size()) + 32);
    grown = typed_;
    Wipe();
    typed_.swap(grown);
  }
  typed_ += key.text;
  return true;
}

// The typed password goes to the check's thread in a copy of its own that is
// wiped when the check is done; the field's is wiped at once.
void LockPrompt::Check() {
  SecretText secret(typed_);
  Wipe();
  check_.emplace([state = state_, secret = std::move(secret)] { return CheckPassword(state, secret.view()); });
  message_ = "Checking the password\u2026";
}

void LockPrompt::Verdict(PasswordVerdict verdict, Clock::time_point now) {
  check_.reset();
  if (verdict == PasswordVerdict::Match) {
    ThePasswordTries().failuresInARow = 0;
    message_.clear();
    accepted_ = true;
    done_ = true;
    return;
  }
  holding_ = true;
  // The count is raised first, so the delay already reflects this failure.
  holdEnd_ = now + FailureDelay(++ThePasswordTries().failuresInARow);
  message_ = "The password is not correct.";
}

bool LockPrompt::Tick(Clock::time_point now) {
  if (check_) {
    const std::optional<PasswordVerdict> verdict = check_->Poll();
    if (!verdict) return false;
    Verdict(*verdict, now);
    return true;
  }
  if (!holding_ || now < holdEnd_) return false;
  holding_ = false;
  done_ = true;
  return true;
}

std::size_t LockPrompt::TypedCharacters() const {
  std::size_t n = 0;
  for (const char c : typed_)
    if (!IsContinuationByte(c)) ++n;
  return n;
}

std::string LockPrompt::Reason() const { return CannotCheckReason(state_) + " The show goes on."; }

}  // namespace orbelune
