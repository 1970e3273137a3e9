#pragma once
// The rules of the change-password dialog, apart from its window:
// - when a password is in force, the current one must be typed correctly:
//   the login password when that is the choice (and can be checked),
//   otherwise the stored one when there is one;
// - the new password must be typed the same twice;
// - a new password left empty keeps the password there is, so the check box
//   alone can be changed; with no password set, requiring one needs a new one;
// - choosing the login password needs the system's service that checks it,
//   and keeps (or sets) the password of its own for a later change back;
// - a refused change writes nothing, and an accepted one writes the hash and
//   the flag together.
#include <string>
#include <string_view>

#include "platform/posix/login_password.h"

namespace orbelune {

struct PasswordChange {
  std::string_view current;
  std::string_view newPassword;
  std::string_view confirmation;
  bool require = false;
  bool loginPassword = false;  // the login password ends the show, not the stored one
};

enum class ChangeField { None, Current, NewPassword };

struct ChangeOutcome {
  bool done = false;
  std::string message;                   // why it was refused, for the user
  ChangeField retry = ChangeField::None;  // the field to type again
};

struct PasswordState;
// True when a change must be confirmed with the current password.
bool CurrentPasswordAsked(const PasswordState& state);

// Checks the current password and stores the change; may take seconds (a
// wrong login password), so a dialog runs it off its own thread.
ChangeOutcome ChangeScreenSaverPassword(const std::string& storePath, const PasswordChange& change,
                                        const LoginService& loginService = {});

}  // namespace orbelune
