#pragma once
// Where the screen-saver password lives: under HKEY_CURRENT_USER,
// "Control Panel\Desktop" in the registry store, the string value
// "ScreenSave_Data" holds its salted hash and the dword
// "ScreenSaveUsePassword" (1 or 0) says whether the show asks for it, and the
// dword "ScreenSaveUseLoginPassword" (1 or 0, missing in older stores: 0)
// whether the user's login password stands in for a password of its own.
#include <optional>
#include <string>
#include <string_view>

#include "platform/posix/login_password.h"
#include "platform/posix/password_verdict.h"

namespace orbelune {

enum class PasswordStatus {
  NotSet,      // no hash stored
  Set,         // a hash that passwords can be checked against
  Damaged,     // a hash value that no password can match
  TooCostly,   // a hash that would take far too long to check
  Unreadable,  // the store file cannot be read
};

struct PasswordState {
  PasswordStatus status = PasswordStatus::NotSet;
  bool required = false;       // "ScreenSaveUsePassword" is not 0
  bool loginPassword = false;  // the login password is asked for, not the stored one
  LoginService loginService;   // what checks it: the system's service
  std::string hash;
  std::string problem;  // for Unreadable: the file and the reason in words
};

PasswordState ReadPasswordState(const std::string& storePath);

// Stores the flags and, when given, a new hash in one replacement of the
// file, so that either all change or none does. Empty on success, otherwise
// what went wrong in words.
std::optional<std::string> StorePasswordState(const std::string& storePath,
                                              const std::optional<std::string>& newHash,
                                              bool required, bool loginPassword = false);

// True when a typed password can be checked: a store that was read, and a
// usable hash, or for the login password the system's service to check it.
bool CanCheckPassword(const PasswordState& state);

// Checks a typed password against the state read: the stored hash, or the
// login password of the user this process runs as. CannotCheck when
// CanCheckPassword is false. May take seconds (a wrong login password).
PasswordVerdict CheckPassword(const PasswordState& state, std::string_view typed);

// Why a password cannot be checked, for a state CanCheckPassword refuses.
std::string CannotCheckReason(const PasswordState& state);

}  // namespace orbelune
