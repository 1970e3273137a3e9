#include "platform/posix/password_store.h"

#include "core/registry_flag.h"
#include "platform/posix/hash_judgement.h"
#include "platform/posix/password_hash.h"
#include "platform/posix/registry_file.h"
#include "platform/registry.h"

namespace orbelune {
namespace {

constexpr std::string_view kKey = "HKEY_CURRENT_USER\\Control Panel\\Desktop";
constexpr std::string_view kHashName = "ScreenSave_Data";
constexpr std::string_view kFlagName = "ScreenSaveUsePassword";
constexpr std::string_view kLoginName = "ScreenSaveUseLoginPassword";

// The flag read exactly as the show reads it.
bool FlagIsOn(const RegistryValue* flag) {
  // A missing flag counts as off. The type goes along because a REG_DWORD holds four raw bytes and
  // a string holds characters.
  return flag && FlagTextIsOn(RegistryValueAsText(flag->type == REG_DWORD, flag->data));
}

// A REG_SZ's text without its terminating zero.
std::string TextOf(const RegistryValue& value) {
  std::string text = value.data;
  // Removes one zero at most, so a value stored without a terminator comes through whole.
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

PasswordStatus StatusOf(std::string_view hash) {
  switch (JudgeHash(hash)) {
    case HashJudgement::Whole:
      return PasswordStatus::Set;
    case HashJudgement::TooCostly:
      return PasswordStatus::TooCostly;
    case HashJudgement::Damaged:
      break;
  }
  return PasswordStatus::Damaged;
}

// The four bytes are in little-endian order and only the lowest is filled in, so v has to be below
// 256; 1 becomes 01 00 00 00.
RegistryValue Dword(std::string_view name, std::uint32_t v) {
  std::string bytes(4, '\0');
  bytes[0] = static_cast<char>(v & 0xff);
  return RegistryValue{std::string(name), REG_DWORD, bytes};
}

}  // namespace

PasswordState ReadPasswordState(const std::string& storePath) {
  const RegistryRead read = ReadRegistryStore(storePath);
  PasswordState state;
  if (read.status != ERROR_SUCCESS) {
    state.status = PasswordStatus::Unreadable;
    state.problem = storePath + ": " + read.problem;
    return state;
  }
  state.required = FlagIsOn(read.store.Find(kKey, kFlagName));
  state.loginPassword = FlagIsOn(read.store.Find(kKey, kLoginName));
  const RegistryValue* hash = read.store.Find(kKey, kHashName);
  if (!hash || (hash->type == REG_SZ && TextOf(*hash).empty())) return state;
  state.hash = hash->type == REG_SZ ? TextOf(*hash) : std::string();
  state.status = StatusOf(state.hash);
  return state;
}

std::optional<std::string> StorePasswordState(const std::string& storePath,
                                              const std::optional<std::string>& newHash,
                                              bool required, bool loginPassword) {
  const RegistryUpdate update = UpdateRegistryStore(storePath, [&](RegistryStore& store) {
    if (newHash) store.Set(kKey, RegistryValue{std::string(kHashName), REG_SZ, *newHash + '\0'});
    store.Set(kKey, Dword(kFlagName, required ? 1 : 0));
    store.Set(kKey, Dword(kLoginName, loginPassword ? 1 : 0));
  });
  if (update.status != ERROR_SUCCESS) return storePath + ": " + update.problem;
  return std::nullopt;
}

bool CanCheckPassword(const PasswordState& state) {
  if (state.status == PasswordStatus::Unreadable) return false;
  if (state.loginPassword) return !LoginServiceProblem(state.loginService) && CurrentUserName();
  return state.status == PasswordStatus::Set;
}

PasswordVerdict CheckPassword(const PasswordState& state, std::string_view typed) {
  if (!CanCheckPassword(state)) return PasswordVerdict::CannotCheck;
  if (state.loginPassword)
    return CheckLoginPassword(state.loginService, CurrentUserName().value_or(""), typed);
  return PasswordMatchesHash(typed, state.hash) ? PasswordVerdict::Match : PasswordVerdict::Mismatch;
}

std::string CannotCheckReason(const PasswordState& state) {
  if (state.loginPassword && state.status != PasswordStatus::Unreadable) {
    if (auto problem = LoginServiceProblem(state.loginService)) return *problem;
    return "The login password cannot be checked: this user has no name in the system's user list.";
  }
  switch (state.status) {
    case PasswordStatus::Unreadable:
      return "The password store cannot be read (" + state.problem + ").";
    case PasswordStatus::Damaged:
      return "The stored password is damaged. Set a new one with \"orbelune /a\".";
    case PasswordStatus::TooCostly:
      return "The stored password would take far too long to check. Set a new one with "
             "\"orbelune /a\".";
    case PasswordStatus::NotSet:
    case PasswordStatus::Set:
      break;
  }
  return "No screen-saver password has been set. Set one with \"orbelune /a\".";
}

}  // namespace orbelune
