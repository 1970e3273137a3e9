#pragma once
// Where the screen-saver password lives: under HKEY_CURRENT_USER,
// "Control Panel\Desktop" in the registry store, the string value
// "ScreenSave_Data" holds its salted hash and the dword
// "ScreenSaveUsePassword" (1 or 0) says whether the show asks for it.
#include <optional>
#include <string>
#include <string_view>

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
  bool required = false;  // "ScreenSaveUsePassword" is not 0
  std::string hash;
  std::string problem;  // for Unreadable: the file and the reason in words
};

PasswordState ReadPasswordState(const std::string& storePath);

// Stores the flag and, when given, a new hash in one replacement of the file,
// so that either both change or neither does. Empty on success, otherwise
// what went wrong in words.
std::optional<std::string> StorePasswordState(const std::string& storePath,
                                              const std::optional<std::string>& newHash,
                                              bool required);

enum class PasswordVerdict { Match, Mismatch, CannotCheck };

// Checks a typed password against the state read; CannotCheck unless a usable
// hash is stored.
PasswordVerdict CheckPassword(const PasswordState& state, std::string_view typed);

// Why a password cannot be checked, for a state whose status is not Set.
std::string CannotCheckReason(const PasswordState& state);

}  // namespace orbelune
