// One rule for the user's folders: the settings, the password store and
// ~/.xscreensaver are found in the same place, only absolute paths count, and
// without one there is no folder at all rather than a shared one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/app_path.h"
#include "platform/posix/user_folders.h"
#include "platform/registry.h"
#include "settings/settings_file.h"

namespace orbelune {
namespace {

TEST(UserFoldersTest, OnlyAbsolutePathsCountAndNothingFallsBackToASharedFolder) {
  const struct {
    const char* xdg;
    const char* home;
    const char* database;
    const char* config;  // the configuration folder
    const char* homeFolder;
  } cases[] = {
      {"/x/config", "/home/u", "/db/u", "/x/config", "/home/u"},
      {nullptr, "/home/u", "/db/u", "/home/u/.config", "/home/u"},
      {"", "/home/u", "/db/u", "/home/u/.config", "/home/u"},
      {"config", "/home/u", "/db/u", "/home/u/.config", "/home/u"},  // relative: ignored
      {nullptr, nullptr, "/db/u", "/db/u/.config", "/db/u"},
      {nullptr, "", "/db/u", "/db/u/.config", "/db/u"},
      {"rel", "home/u", "/db/u", "/db/u/.config", "/db/u"},
      {"/x/config", nullptr, "", "/x/config", ""},
      {nullptr, nullptr, "", "", ""},       // no folder, not /tmp
      {"", "", "db/u", "", ""},             // a relative database home counts no more
      {nullptr, "/home/u/", "", "/home/u/.config", "/home/u"},
      {"/x/config/", nullptr, "", "/x/config", ""},
      {nullptr, "/", "", "/.config", "/"},
  };
  for (const auto& c : cases) {
    const FolderSources sources{c.xdg, c.home, c.database};
    const std::string row = std::string("XDG_CONFIG_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                            " HOME=" + (c.home ? c.home : "(unset)") + " database=" + c.database;
    EXPECT_EQ(ConfigFolderFrom(sources), c.config) << row;
    EXPECT_EQ(HomeFolderFrom(sources), c.homeFolder) << row;
  }
}

// The environment as it was, put back at the end of the test.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) value_ = value;
  }
  ~SavedVariable() {
    if (value_)
      ::setenv(name_, value_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

// The settings and the password store of one process always share a folder,
// whatever the environment says.
TEST(UserFoldersTest, TheSettingsAndThePasswordStoreFollowTheSameRule) {
  const SavedVariable xdg("XDG_CONFIG_HOME"), home("HOME");
  const struct {
    const char* xdg;
    const char* home;
    const char* config;
  } cases[] = {
      {"/x/config", "/home/u", "/x/config"},
      {"config", "/home/u", "/home/u/.config"},
      {"", "/home/u", "/home/u/.config"},
  };
  for (const auto& c : cases) {
    ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
    ::setenv("HOME", c.home, 1);
    const std::string folder = std::string(c.config) + "/orbelune";
    EXPECT_EQ(UserSettingsFolder(), folder) << c.xdg;
    EXPECT_EQ(UserSettingsFile(), folder + "/orbelune.ini") << c.xdg;
    EXPECT_EQ(RegistryFilePath(), folder + "/registry.reg") << c.xdg;
  }
  // Neither set: the password database's home, for both.
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("HOME");
  const std::string database = HomeFolderFrom(CurrentFolderSources());
  ASSERT_FALSE(database.empty()) << "this user has no home in the password database";
  const std::string config = (database == "/" ? "" : database) + "/.config/orbelune";
  EXPECT_EQ(UserSettingsFolder(), config);
  EXPECT_EQ(RegistryFilePath(), config + "/registry.reg");
}

TEST(UserFoldersTest, WithoutAFolderNothingIsSaved) {
  const ProfileWriteError refused = SaveSettings(DefaultSettings(), "").value_or(ProfileWriteError{});
  EXPECT_FALSE(refused.reason.empty());
  EXPECT_EQ(SaveFailureMessage(refused).find(" to "), std::string::npos);
  Settings loaded;
  EXPECT_FALSE(LoadSettings(loaded, "").has_value());  // the defaults, without a word
  EXPECT_EQ(loaded.UserText, DefaultSettings().UserText);
}

}  // namespace
}  // namespace orbelune
