/*
 * Carries the Settings record to and from its file by walking one table, kKeys, which ties each
 * key name to its default text and to the field it fills. Loading, defaults and single overrides
 * all end in Assign, so a text converts the same way wherever it comes from. SettingsFilesFor
 * supplies the path to load and the path to save, which can differ.
 */
#include "settings/settings_file.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "core/convert.h"
#include "core/error_trap.h"
#include "platform/app_path.h"
#include "platform/folders.h"

namespace orbelune {
namespace {

// One key of the file: its name, its default text and the field it fills.
struct Key {
  const char* name;
  const char* defaultText;
  // Each row sets one of these two pointers and leaves the other null; Assign and SaveSettings
  // test `number` to tell the kinds apart.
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

constexpr std::size_t kBufferSize = kTextCharacters + 1;

}  // namespace

namespace {

void Assign(Settings& settings, const Key& key, const std::string& value) {
  if (key.number)
    settings.*key.number = ToInt16(NumericPrefix(value));
  else
    settings.*key.text = value;
}

}  // namespace

// No trap is set here, unlike in LoadSettings: an error raised by the conversion goes to the
// caller.
void OverrideSetting(Settings& settings, std::string_view key, const std::string& text) {
  for (const Key& candidate : kKeys)
    if (key == candidate.name) Assign(settings, candidate, text);
}

Settings DefaultSettings() {
  Settings settings;
  for (const Key& key : kKeys) Assign(settings, key, key.defaultText);
  return settings;
}

std::optional<std::string> LoadSettings(Settings& settings, const std::string& path) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  const ProfileSnapshot file(path);
  for (const Key& key : kKeys) {
    // One trap per key: 40000 does not fit 16 bits, so that field keeps its earlier value while
    // the keys after it still load.
    quietly([&] {
      Assign(settings, key, file.Get(kSettingsSection, key.name, key.defaultText, kBufferSize));
    });
  }
  if (file.Problem().empty()) return std::nullopt;
  return "Orbelune did not read its settings: " + file.Problem() + ". The default settings are used.";
}

std::optional<ProfileWriteError> SaveSettings(const Settings& settings, const std::string& path) {
  // No folder of the user's own is known: nothing is written anywhere else.
  if (path.empty()) return ProfileWriteError{path, "no folder of your own is known for them"};
  std::array<std::string, kKeys.size()> texts;
  std::array<ProfileEntry, kKeys.size()> entries;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const Key& key = kKeys[i];
    // Numbers go out as plain decimal, the form Assign reads back: a StarEnabl of -1 becomes "-1".
    texts[i] = key.number ? DecimalText(settings.*key.number) : settings.*key.text;
    entries[i] = {key.name, texts[i]};
  }
  if (auto failure = MakeFoldersFor(path)) return ProfileWriteError{path, *failure};
  return WritePrivateProfileStrings(kSettingsSection, entries, path);
}

std::string SaveFailureMessage(const ProfileWriteError& error) {
  const std::string where = error.path.empty() ? std::string() : " to " + error.path;
  return "Your settings could not be saved" + where + " (" + error.reason +
         ").  They stay in effect until the program ends.";
}

std::string UserSettingsFile() {
  const std::string folder = UserSettingsFolder();
  // Joining an empty folder would give a bare file name, relative to the current directory; the
  // empty result makes SaveSettings refuse instead.
  if (folder.empty()) return {};
  return (std::filesystem::path(folder) / kSettingsFileName).string();
}

SettingsFiles SettingsFilesFor(const std::string& appPath) {
  return SettingsFilesFor(appPath, IsSystemFolder(appPath));
}

SettingsFiles SettingsFilesFor(const std::string& appPath, bool systemFolder) {
  const std::string beside = appPath.empty() ? std::string() : appPath + kSettingsFileName;
  std::error_code ignored;
  // With the error code passed, a path that cannot be examined counts as absent instead of
  // throwing.
  const bool besideExists = !beside.empty() && std::filesystem::exists(beside, ignored);
  if (besideExists && !systemFolder) return {beside, beside};
  // Finding the file makes nothing: its folder comes with the first save.
  const std::string own = UserSettingsFile();
  // If `own` is empty it does not exist either, so the old file is still read while saving reports
  // its failure.
  if (besideExists && !std::filesystem::exists(own, ignored)) return {beside, own};
  return {own, own};
}

}  // namespace orbelune
