/*
 * Turns the dialog's typed fields into one write to the password store, or into a refusal that
 * names the field to type again. The checks run in a fixed order and the first failure returns, so
 * the single store call at the end is reached only when all have passed. Nothing is kept between
 * calls: the state is read afresh each time.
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

// The login password when that is the choice and can be checked, otherwise
// the stored hash.
PasswordState InForce(PasswordState state) {
  // Works on a copy, so the caller's state keeps the user's real choice.
  if (state.loginPassword && !CanCheckPassword(state)) state.loginPassword = false;
  return state;
}

}  // namespace

bool CurrentPasswordAsked(const PasswordState& state) {
  return CanCheckPassword(InForce(state));
}

ChangeOutcome ChangeScreenSaverPassword(const std::string& storePath, const PasswordChange& change,
                                        const LoginService& loginService) {
  PasswordState state = ReadPasswordState(storePath);
  state.loginService = loginService;
  if (state.status == PasswordStatus::Unreadable)
    return Refuse("The password store cannot be read (" + state.problem + ").", ChangeField::None);
  // Anything but a match refuses, a check that could not be made included.
  if (CurrentPasswordAsked(state) && CheckPassword(InForce(state), change.current) != PasswordVerdict::Match)
    return Refuse("The current password is not correct.", ChangeField::Current);
  if (change.newPassword != change.confirmation)
    return Refuse("The new password and its confirmation are not the same.", ChangeField::NewPassword);

  // Stays empty when no new password is typed, which tells the store call to keep the old hash.
  std::optional<std::string> hash;
  if (!change.newPassword.empty()) {
    hash = HashPassword(change.newPassword);
    if (!hash) return Refuse("The new password cannot be used.", ChangeField::NewPassword);
  } else if (change.require && !change.loginPassword && state.status != PasswordStatus::Set) {
    return Refuse("Type a new password to require one.", ChangeField::NewPassword);
  }
  // With require off, the login choice is stored even if its service file is missing.
  if (change.require && change.loginPassword)
    if (auto problem = LoginServiceProblem(loginService)) return Refuse(*problem, ChangeField::None);
  if (auto failure = StorePasswordState(storePath, hash, change.require, change.loginPassword))
    return Refuse("The password could not be saved (" + *failure + ").", ChangeField::None);
  return {true, {}, ChangeField::None};
}

}  // namespace orbelune
