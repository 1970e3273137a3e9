// A password store that a show cannot rely on: the show never runs unlocked
// by accident, and never locks the user out. A store that cannot be read at
// the start, or a required password that cannot be checked, keeps the show
// from starting and says why in a box on the desktop; a flag read as on by the
// store is on for the show; a store that goes bad during the show leaves the
// password the show locked with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/registry.h"
#include "show_x11/show_fixture.h"

namespace orbelune::test {
namespace {

constexpr const char* kMessageBox = "SCRNSAVE:Orbelune 32";
constexpr const char* kPassword = "sesame";

std::string StorePath(const TempDir& home) { return ConfigHome(home) + "/orbelune/registry.reg"; }

// The store's text with the stored hash replaced.
void WriteHash(const TempDir& home, const std::string& hash) {
  std::string text = ReadFile(StorePath(home));
  const auto at = text.find("\"ScreenSave_Data\"=\"");
  ASSERT_NE(at, std::string::npos) << text;
  const auto start = at + std::string_view("\"ScreenSave_Data\"=\"").size();
  text.replace(start, text.find('"', start) - start, hash);
  WriteFile(StorePath(home), text);
}

// The store's text with the flag's line replaced.
void WriteFlag(const TempDir& home, const std::string& line) {
  std::string text = ReadFile(StorePath(home));
  const std::string flag = "\"ScreenSaveUsePassword\"=dword:00000001";
  const auto at = text.find(flag);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, flag.size(), line);
  WriteFile(StorePath(home), text);
}

class StoreTroubleTest : public ShowTest {
 protected:
  void TypePasswordAndEnd() {
    ASSERT_TRUE(Xdotool("key x"));
    ASSERT_TRUE(WaitForWindow(kPasswordDialog, true, kEndSeconds)) << "no password dialog";
    ASSERT_TRUE(Xdotool(std::string("type --delay 30 ") + kPassword));
    ASSERT_TRUE(Xdotool("key Return"));
    ExpectEndsWithin(kEndSeconds);
  }
};

struct BadStore {
  const char* what;
  void (*make)(const TempDir& home);
  const char* said;  // what the box and standard error say
};

class StoreThatCannotLockTest : public StoreTroubleTest,
                                public ::testing::WithParamInterface<BadStore> {};

TEST_P(StoreThatCannotLockTest, KeepsTheShowFromStartingAndSaysWhy) {
  GetParam().make(home_);
  show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"});
  ASSERT_TRUE(WaitForWindow(kMessageBox, true, kStartSeconds)) << "nothing said\n" << show_->ErrorOutput();
  EXPECT_FALSE(x_.IsViewable(FindWindowA("Orbelune"))) << "a show that cannot be locked runs";
  EXPECT_TRUE(x_.GrabKeyboard()) << "the keyboard is held";
  x_.UngrabKeyboard();
  const std::string said = show_->ErrorOutput();
  EXPECT_NE(said.find("cannot lock the screen"), std::string::npos) << said;
  EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
  ASSERT_TRUE(Xdotool("key Return"));  // the box has the focus
  ASSERT_TRUE(show_->WaitForExit(kEndSeconds)) << "the box stays";
  EXPECT_EQ(show_->status(), 1) << "the screen-saver machinery is told all went well";
}

INSTANTIATE_TEST_SUITE_P(
    AtTheStart, StoreThatCannotLockTest,
    ::testing::Values(
        BadStore{"OverOneMegabyte",
                 [](const TempDir& home) {
                   RequirePassword(home, kPassword);
                   WriteFile(StorePath(home), ReadFile(StorePath(home)) + std::string(1 << 20, ';'));
                 },
                 "too large"},
        BadStore{"NotARegistryFile",
                 [](const TempDir& home) {
                   RequirePassword(home, kPassword);
                   WriteFile(StorePath(home), "garbage\n");
                 },
                 "not a REGEDIT4 file"},
        BadStore{"AFolderInItsPlace",
                 [](const TempDir& home) {
                   std::filesystem::create_directories(StorePath(home));
                 },
                 "cannot be read"},
        BadStore{"RequiredWithoutAPassword",
                 [](const TempDir& home) {
                   RequirePassword(home, kPassword);
                   std::string text = ReadFile(StorePath(home));
                   const auto at = text.find("\"ScreenSave_Data\"");
                   text.erase(at, text.find('\n', at) - at + 1);
                   WriteFile(StorePath(home), text);
                 },
                 "No screen-saver password has been set"},
        BadStore{"ADamagedPassword",
                 [](const TempDir& home) {
                   RequirePassword(home, kPassword);
                   std::string text = ReadFile(StorePath(home));
                   const auto at = text.find("$y$");
                   text.replace(at, 3, "$q$");
                   WriteFile(StorePath(home), text);
                 },
                 "damaged"},
        // libcrypt's crypt_checksalt takes a bare setting; no password matches it.
        BadStore{"OnlyASetting",
                 [](const TempDir& home) {
                   RequirePassword(home, kPassword);
                   WriteHash(home, "$y$j9T$");
                 },
                 "damaged"},
        // Each check would take minutes on any computer.
        BadStore{"AFarTooCostlyHash",
                 [](const TempDir& home) {
                   RequirePassword(home, kPassword);
                   WriteHash(home, "$2b$16$ONd3Hjdgm5hFlzYUW3cMBedkFFHNEhyg7woZckaKNU3nA2rrAg.dS");
                 },
                 "far too long to check"}),
    [](const auto& p) { return std::string(p.param.what); });

// The store reads "40000" as on; read as a 16-bit number it overflowed.
TEST_F(StoreTroubleTest, AFlagBeyond16BitsLocksTheShow) {
  RequirePassword(home_, kPassword);
  WriteFlag(home_, "\"ScreenSaveUsePassword\"=\"40000\"");
  StartShow();
  TypePasswordAndEnd();
}

// Beyond every integer and even a double: not 0 either, so on.
TEST_F(StoreTroubleTest, AFlagBeyondEveryNumberLocksTheShow) {
  RequirePassword(home_, kPassword);
  WriteFlag(home_, "\"ScreenSaveUsePassword\"=\"1e400\"");
  StartShow();
  TypePasswordAndEnd();
}

// The login password chosen, but PAM has no service to check it with.
TEST_F(StoreTroubleTest, TheLoginPasswordWithoutItsPamServiceKeepsTheShowFromStarting) {
  for (const char* service : {"/etc/pam.d/orbelune", "/usr/lib/pam.d/orbelune"})
    if (std::filesystem::exists(service)) GTEST_SKIP() << service << " is installed on this system";
  RequirePassword(home_, kPassword);
  std::string text = ReadFile(StorePath(home_));
  const std::string own = "\"ScreenSaveUseLoginPassword\"=dword:00000000";
  const auto at = text.find(own);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, own.size(), "\"ScreenSaveUseLoginPassword\"=dword:00000001");
  WriteFile(StorePath(home_), text);
  show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"});
  ASSERT_TRUE(WaitForWindow(kMessageBox, true, kStartSeconds)) << "nothing said\n" << show_->ErrorOutput();
  EXPECT_FALSE(x_.IsViewable(FindWindowA("Orbelune"))) << "a show that cannot be locked runs";
  const std::string said = show_->ErrorOutput();
  EXPECT_NE(said.find("PAM service file"), std::string::npos) << said;
  ASSERT_TRUE(Xdotool("key Return"));
  ASSERT_TRUE(show_->WaitForExit(kEndSeconds)) << "the box stays";
  EXPECT_EQ(show_->status(), 1);
}

// Replaced by one that cannot be read (a `sudo orbelune /a` that kept HOME
// leaves one of root's): the password the show locked with still ends it.
TEST_F(StoreTroubleTest, AStoreThatGoesBadDuringTheShowLeavesItsPassword) {
  RequirePassword(home_, kPassword);
  StartShow();
  WriteFile(StorePath(home_), "garbage\n");
  TypePasswordAndEnd();
}

}  // namespace
}  // namespace orbelune::test
