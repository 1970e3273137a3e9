#include "settings/settings_file.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "core/convert.h"
#include "core/error_trap.h"

namespace orbelune {
namespace {

// One key of the file: its name, its default text and the field it fills.
struct Key {
  const char* name;
  const char* defaultText;
  std::int16_t Settings::*number;
  std::string Settings::*text;
};

constexpr std::array<Key, 11> kKeys{{
    {"Playspeed", "70", &Settings::Playspeed, nullptr},
    {"NumPics", "15", &Settings::NumPics, nullptr},
    {"UserText", "John Doe", nullptr, &Settings::UserText},
    {"UserColor", "16711680", nullptr, &Settings::UserColor},
    {"UserFntNm", "Arial", nullptr, &Settings::UserFntNm},
    {"UserFntBd", "0", nullptr, &Settings::UserFntBd},
    {"UserFntIt", "0", nullptr, &Settings::UserFntIt},
    {"ShadEnabl", "0", &Settings::ShadEnabl, nullptr},
    {"StarEnabl", "-1", &Settings::StarEnabl, nullptr},
    {"StarColor", "0", &Settings::StarColor, nullptr},
    {"NumStars", "5", &Settings::NumStars, nullptr},
}};

constexpr std::size_t kBufferSize = 128;

}  // namespace

namespace {

void Assign(Settings& settings, const Key& key, const std::string& value) {
  if (key.number)
    settings.*key.number = ToInt16(NumericPrefix(value));
  else
    settings.*key.text = value;
}

}  // namespace

Settings DefaultSettings() {
  Settings settings;
  for (const Key& key : kKeys) Assign(settings, key, key.defaultText);
  return settings;
}

void LoadSettings(Settings& settings, const std::string& path) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  for (const Key& key : kKeys) {
    quietly([&] {
      Assign(settings, key,
             GetPrivateProfileStringA(kSettingsSection, key.name, key.defaultText, kBufferSize,
                                      path));
    });
  }
}

std::optional<ProfileWriteError> SaveSettings(const Settings& settings, const std::string& path) {
  std::optional<ProfileWriteError> first;
  for (const Key& key : kKeys) {
    const std::string value =
        key.number ? DecimalText(settings.*key.number) : settings.*key.text;
    auto failure = WritePrivateProfileStringA(kSettingsSection, key.name, value, path);
    if (failure && !first) first = std::move(failure);
  }
  return first;
}

std::string SaveFailureMessage(const ProfileWriteError& error) {
  return "Your settings could not be saved to " + error.path + " (" + error.reason +
         ").  They stay in effect until the program ends.";
}

std::string SettingsFilePath(const std::string& appPath) {
  if (!appPath.empty() && ::access(appPath.c_str(), W_OK) == 0) return appPath + kSettingsFileName;
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".config";
  else
    base = std::filesystem::temp_directory_path();
  const auto dir = base / "orbelune";
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return (dir / kSettingsFileName).string();
}

}  // namespace orbelune
