#pragma once
// Reading and writing the Settings record in the settings file, section
// "orbelune", one key per field in the record's order.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app_path.h"  // IsSystemFolder
#include "platform/profile.h"
#include "settings/settings.h"

namespace orbelune {

inline constexpr const char* kSettingsSection = "orbelune";
inline constexpr const char* kSettingsFileName = "orbelune.ini";
// The characters of a text value that loading reads back (a buffer of one
// more); a longer one is cut there.
inline constexpr std::size_t kTextCharacters = 127;

// Fills every field from the file, read once. A missing file, section or key
// gives the key's default; a number beyond 16 bits leaves its field as it
// was; a value without a numeric prefix reads as 0. Never fails. A file too
// large to be settings (over kMaxProfileBytes) is not read: every key takes
// its default, and the sentence that tells the user so is returned.
std::optional<std::string> LoadSettings(Settings& settings, const std::string& path);

// Sets the field of `key` from `text` as the file's value would set it (for a
// value given for one run instead of the file's); an unknown key changes nothing.
void OverrideSetting(Settings& settings, std::string_view key, const std::string& text);

// The record as a fresh installation has it: every key's default.
Settings DefaultSettings();

// Writes all eleven keys in one replacement of the file, making its folder
// when it is missing. Empty on success; on failure nothing is written.
std::optional<ProfileWriteError> SaveSettings(const Settings& settings, const std::string& path);

// The sentence that tells the user that saving failed, naming file and reason.
std::string SaveFailureMessage(const ProfileWriteError& error);

// Where the settings are read from and saved to. Their home is the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config, then orbelune/),
// shared by the settings dialog, the show and the daemon's display mode.
// An orbelune.ini that already stands beside the program (appPath ends in the
// separator) is read and saved where it is, as a portable copy; one in a
// system folder (left there by an older installation) is only read, and only
// while the user has no file of their own, so the first save moves it home.
struct SettingsFiles {
  std::string load;
  std::string save;
};
SettingsFiles SettingsFilesFor(const std::string& appPath);
// The same rule with the program's folder taken as a system folder or not.
SettingsFiles SettingsFilesFor(const std::string& appPath, bool systemFolder);

// The user's own settings file, whether it exists or not.
std::string UserSettingsFile();

}  // namespace orbelune
