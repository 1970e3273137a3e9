/*
 * Takes one change through in a fixed order: read the stored state, check the typed fields against
 * it, hash the new password, then write. Each check returns on failure and the write comes last,
 * so an early return leaves the store untouched. The order also decides which message and field
 * come back when several things are wrong at once.
 */
#include "platform/posix/password_change.h"

#include <optional>

#include "platform/posix/password_hash.h"
#include "platform/posix/password_store.h"

namespace orbelune {
namespace {

ChangeOutcome Refuse(std::string message, ChangeField retry) {
  return {false, std::move(message) + " Nothing was changed.", retry};
}

}  // namespace

ChangeOutcome ChangeScreenSaverPassword(const std::string& storePath, const PasswordChange& change) {
  const PasswordState state = ReadPasswordState(storePath);
  if (state.status == PasswordStatus::Unreadable)
    return Refuse("The password store cannot be read (" + state.problem + ").", ChangeField::None);
  // With the status Damaged there is no hash to compare with, so the current password is not asked
  // for and a new one can replace the bad value.
  if (state.status == PasswordStatus::Set &&
      CheckPassword(state, change.current) != PasswordVerdict::Match)
    return Refuse("The current password is not correct.", ChangeField::Current);
  if (change.newPassword != change.confirmation)
    return Refuse("The new password and its confirmation are not the same.", ChangeField::NewPassword);

  // Stays empty when no new password was typed, which tells StorePasswordState to leave the stored
  // hash alone.
  std::optional<std::string> hash;
  if (!change.newPassword.empty()) {
    hash = HashPassword(change.newPassword);
    if (!hash) return Refuse("The new password cannot be used.", ChangeField::NewPassword);
  } else if (change.require && state.status != PasswordStatus::Set) {
    return Refuse("Type a new password to require one.", ChangeField::NewPassword);
  }
  if (auto failure = StorePasswordState(storePath, hash, change.require))
    return Refuse("The password could not be saved (" + *failure + ").", ChangeField::None);
  return {true, {}, ChangeField::None};
}

}  // namespace orbelune
