/*
 * Tests the password code below the dialogs: hashing, changing and reading the store, checking a
 * typed password, and the delay after refusals. Most store tests make a change in a temporary
 * folder, read the state back with ReadPasswordState and hand it to CheckPassword, and also look
 * at the raw file, since the format on disk is part of what is promised. Others write the file by
 * hand to get states that a change would not produce. A thread running through them is that a
 * refused change leaves the file untouched and that "cannot check" stays distinct from "wrong
 * password".
 */
#include "platform/posix/password_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/posix/password_change.h"
#include "platform/posix/password_hash.h"
#include "platform/posix/password_tries.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

constexpr const char* kSecret = "Zebra-Quokka-7731";

// Leaves out the request's fifth value, the one that picks the login password, so these changes
// concern the screen saver's own password. The three texts share one type, so a swapped order
// would still compile.
ChangeOutcome Change(const std::string& store, std::string_view current, std::string_view next,
                     std::string_view again, bool require) {
  return ChangeScreenSaverPassword(store, {current, next, again, require});
}

TEST(PasswordHashTest, SaltedYescryptHashVerifiesOnlyItsPassword) {
  const auto hash = HashPassword(kSecret);
  ASSERT_TRUE(hash);
  // The prefix by which crypt hashes name the yescrypt method.
  EXPECT_TRUE(hash->starts_with("$y$"));
  EXPECT_EQ(hash->find(kSecret), std::string::npos);
  EXPECT_NE(*HashPassword(kSecret), *hash);  // a fresh salt each time
  EXPECT_TRUE(PasswordMatchesHash(kSecret, *hash));
  EXPECT_FALSE(PasswordMatchesHash("Zebra-Quokka-7732", *hash));
  EXPECT_FALSE(PasswordMatchesHash("", *hash));
  // A damaged or empty hash matches nothing; it must not end in an error or a match.
  EXPECT_FALSE(PasswordMatchesHash(kSecret, "$y$damaged"));
  EXPECT_FALSE(PasswordMatchesHash(kSecret, ""));
  // libcrypt would cut at a zero byte, making "a\0b" the same as "a".
  EXPECT_FALSE(HashPassword(std::string_view("a\0b", 3)));
  // The length is passed because a string_view made from the bare literal would stop at the zero
  // byte: five letters, the zero and the x make 7.
  EXPECT_FALSE(PasswordMatchesHash(std::string_view("Zebra\0x", 7), *hash));
}

TEST(PasswordStoreTest, SettingAPasswordStoresItsHashAndTheFlagButNeverThePassword) {
  TempDir dir;
  // The subfolder does not exist yet, so the change has to create it as well as the file.
  const std::string store = dir.file("orbelune/registry.reg");
  // A missing file means that nothing is set, which is not the same as a file that cannot be read.
  EXPECT_EQ(ReadPasswordState(store).status, PasswordStatus::NotSet);

  const ChangeOutcome outcome = Change(store, "", kSecret, kSecret, true);
  ASSERT_TRUE(outcome.done) << outcome.message;
  const PasswordState state = ReadPasswordState(store);
  EXPECT_EQ(state.status, PasswordStatus::Set);
  EXPECT_TRUE(state.required);
  EXPECT_EQ(CheckPassword(state, kSecret), PasswordVerdict::Match);
  EXPECT_EQ(CheckPassword(state, "zebra-quokka-7731"), PasswordVerdict::Mismatch);

  const std::string file = ReadFile(store);
  EXPECT_EQ(file.find("Zebra"), std::string::npos);
  EXPECT_EQ(file.find("Quokka"), std::string::npos);
  // Only the start of the value can be compared, because the salt makes the rest differ on each
  // run.
  EXPECT_NE(file.find("\"ScreenSave_Data\"=\"$y$"), std::string::npos) << file;
  EXPECT_NE(file.find("\"ScreenSaveUsePassword\"=dword:00000001"), std::string::npos) << file;
  struct stat st {};
  ASSERT_EQ(::stat(store.c_str(), &st), 0);
  // The mask keeps the permission bits alone: the owner may read and write, group and others get
  // nothing, since the file holds a hash.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PasswordStoreTest, RefusedChangesSayWhyAndWriteNothing) {
  TempDir dir;
  const std::string store = dir.file("registry.reg");
  ASSERT_TRUE(Change(store, "", kSecret, kSecret, true).done);
  const std::string before = ReadFile(store);
  struct Case {
    const char* what;
    const char* current;
    const char* next;
    const char* again;
    bool require;
    ChangeField retry;
    const char* says;
  };
  // The "no current" row asks for no requirement, which shows that switching the password off also
  // needs the current one. The mismatch row has the right current password, so only the two new
  // ones can be the reason.
  const Case cases[] = {
      {"wrong current", "wrong", "new", "new", true, ChangeField::Current, "current password is not correct"},
      {"no current", "", "new", "new", false, ChangeField::Current, "current password is not correct"},
      {"mismatch", kSecret, "new1", "new2", true, ChangeField::NewPassword, "are not the same"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ChangeOutcome outcome = Change(store, c.current, c.next, c.again, c.require);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.retry, c.retry);
    EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("Nothing was changed."), std::string::npos);
    // A plain substring search, so a row's `next` must not be a word the message itself uses: the
    // first two refusals may not say "new", while the mismatch row types "new1" and leaves that
    // word free.
    EXPECT_EQ(outcome.message.find(c.next), std::string::npos);  // no password in a message
    EXPECT_EQ(ReadFile(store), before);
  }
}

TEST(PasswordStoreTest, EmptyNewPasswordKeepsTheOldOneAndRequiringNeedsOne) {
  TempDir dir;
  const std::string store = dir.file("registry.reg");
  // Nothing set yet: requiring a password needs a new one.
  const ChangeOutcome refused = Change(store, "", "", "", true);
  EXPECT_FALSE(refused.done);
  EXPECT_NE(refused.message.find("Type a new password"), std::string::npos);
  // A refusal must not leave an empty store behind either.
  EXPECT_FALSE(std::filesystem::exists(store));

  ASSERT_TRUE(Change(store, "", kSecret, kSecret, true).done);
  // Turned off and on again with the same password, typed only as the current one.
  ASSERT_TRUE(Change(store, kSecret, "", "", false).done);
  // Only the flag goes off. The hash stays, as the next change shows by accepting kSecret as the
  // current password with no new one given.
  EXPECT_FALSE(ReadPasswordState(store).required);
  ASSERT_TRUE(Change(store, kSecret, "", "", true).done);
  const PasswordState state = ReadPasswordState(store);
  EXPECT_TRUE(state.required);
  EXPECT_EQ(CheckPassword(state, kSecret), PasswordVerdict::Match);
  // A new password replaces the old one.
  ASSERT_TRUE(Change(store, kSecret, "other", "other", true).done);
  EXPECT_EQ(CheckPassword(ReadPasswordState(store), kSecret), PasswordVerdict::Mismatch);
  EXPECT_EQ(CheckPassword(ReadPasswordState(store), "other"), PasswordVerdict::Match);
}

// Status and requirement are read independently of each other: a store can ask for a password and
// still hold nothing to check it against.
TEST(PasswordStoreTest, StoresThatCannotBeCheckedAreNamedAsSuch) {
  TempDir dir;
  const std::string store = dir.file("registry.reg");
  struct Case {
    const char* what;
    std::string content;
    PasswordStatus status;
    bool required;
  };
  // The flag counts both as a dword and as the string "1", and as off when it is absent. A hash
  // value of the wrong registry type is Damaged, not NotSet. In the first row the \x02 escape ends
  // before the g, which is not a hex digit.
  const Case cases[] = {
      {"garbage", "\x01\x02garbage", PasswordStatus::Unreadable, false},
      {"no hash", "REGEDIT4\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"
                  "\"ScreenSaveUsePassword\"=dword:00000001\n",
       PasswordStatus::NotSet, true},
      {"damaged hash", "REGEDIT4\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"
                       "\"ScreenSave_Data\"=\"not a hash\"\n\"ScreenSaveUsePassword\"=\"1\"\n",
       PasswordStatus::Damaged, true},
      {"hash as binary", "REGEDIT4\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"
                         "\"ScreenSave_Data\"=hex:24,79,24\n",
       PasswordStatus::Damaged, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(store, c.content);
    const PasswordState state = ReadPasswordState(store);
    EXPECT_EQ(state.status, c.status);
    EXPECT_EQ(state.required, c.required);
    // Not Mismatch: the caller has to be able to say that no password would do, and an empty one
    // gets no exception.
    EXPECT_EQ(CheckPassword(state, kSecret), PasswordVerdict::CannotCheck);
    EXPECT_EQ(CheckPassword(state, ""), PasswordVerdict::CannotCheck);
    EXPECT_FALSE(CannotCheckReason(state).empty());
  }
  // An unreadable store is never replaced by a change.
  WriteFile(store, "\x01\x02garbage");
  const ChangeOutcome outcome = Change(store, "", kSecret, kSecret, true);
  EXPECT_FALSE(outcome.done);
  // The message names the file, so the user knows which one to repair or remove.
  EXPECT_NE(outcome.message.find(store), std::string::npos) << outcome.message;
  EXPECT_EQ(ReadFile(store), "\x01\x02garbage");
  EXPECT_NE(CannotCheckReason(ReadPasswordState(store)).find("cannot be read"), std::string::npos);
}

// Stores from before the choice have no value for it: their own password
// stays the one asked. With the login password chosen the stored hash is not
// what counts, and without the system's service nothing can be checked.
TEST(PasswordStoreTest, TheLoginPasswordIsUsedOnlyWhenChosen) {
  TempDir dir;
  const std::string store = dir.file("registry.reg");
  ASSERT_TRUE(Change(store, "", kSecret, kSecret, true).done);
  std::string text = ReadFile(store);
  const auto at = text.find("\"ScreenSaveUseLoginPassword\"");
  ASSERT_NE(at, std::string::npos) << text;
  // Cuts the whole line with its newline, hence the + 1: with the name at 100 and the newline at
  // 140, 41 characters go.
  text.erase(at, text.find('\n', at) - at + 1);
  WriteFile(store, text);
  PasswordState old = ReadPasswordState(store);
  EXPECT_FALSE(old.loginPassword);
  EXPECT_EQ(CheckPassword(old, kSecret), PasswordVerdict::Match);

  // An appended value belongs to the last key header in the file, so this relies on the Desktop
  // key coming last.
  WriteFile(store, text + "\"ScreenSaveUseLoginPassword\"=dword:00000001\n");
  PasswordState login = ReadPasswordState(store);
  EXPECT_TRUE(login.loginPassword);
  // Pointing at a folder of the test's own gives the same result whether or not the service is
  // installed on this machine.
  login.loginService.folder = dir.path().string();  // no service file in it
  EXPECT_FALSE(CanCheckPassword(login));
  // kSecret still fits the stored hash, so this shows that there is no falling back to it.
  EXPECT_EQ(CheckPassword(login, kSecret), PasswordVerdict::CannotCheck);
}

TEST(PasswordTriesTest, RefusalsAreHeldLongerAfterSeveralInARow) {
  using std::chrono::milliseconds;
  // Three failures cost 2 s each, then the delay doubles: 4, 8 and 16 s for the fourth to sixth.
  // The seventh would give 32 s and is capped at 30. The row with 1000 makes sure that the
  // doubling cannot overflow before the cap applies.
  const std::pair<int, milliseconds> table[] = {
      {1, milliseconds(2000)}, {3, milliseconds(2000)},  {4, milliseconds(4000)},
      {5, milliseconds(8000)}, {6, milliseconds(16000)}, {7, milliseconds(30000)},
      {1000, milliseconds(30000)}};
  for (const auto& [failures, delay] : table) EXPECT_EQ(FailureDelay(failures), delay) << failures;
}

}  // namespace
}  // namespace orbelune
