#pragma once
// The rules of the change-password dialog, apart from its window:
// - when a password is set, the current one must be typed correctly;
// - the new password must be typed the same twice;
// - a new password left empty keeps the password there is, so the check box
//   alone can be changed; with no password set, requiring one needs a new one;
// - a refused change writes nothing, and an accepted one writes the hash and
//   the flag together.
#include <string>
#include <string_view>

namespace orbelune {

struct PasswordChange {
  std::string_view current;
  std::string_view newPassword;
  std::string_view confirmation;
  bool require = false;
};

enum class ChangeField { None, Current, NewPassword };

struct ChangeOutcome {
  bool done = false;
  std::string message;                   // why it was refused, for the user
  ChangeField retry = ChangeField::None;  // the field to type again
};

ChangeOutcome ChangeScreenSaverPassword(const std::string& storePath, const PasswordChange& change);

}  // namespace orbelune
