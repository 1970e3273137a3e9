#pragma once
// Reading and writing the Settings record in the settings file, section
// "orbelune", one key per field in the record's order.
#include <optional>
#include <string>

#include "platform/profile.h"
#include "settings/settings.h"

namespace orbelune {

inline constexpr const char* kSettingsSection = "orbelune";
inline constexpr const char* kSettingsFileName = "orbelune.ini";

// Fills every field from the file. A missing file, section or key gives the
// key's default; a number beyond 16 bits leaves its field as it was; a value
// without a numeric prefix reads as 0. Never fails.
void LoadSettings(Settings& settings, const std::string& path);

// The record as a fresh installation has it: every key's default.
Settings DefaultSettings();

// Writes all eleven keys. Every key is tried; the first failure is returned.
std::optional<ProfileWriteError> SaveSettings(const Settings& settings, const std::string& path);

// The sentence that tells the user that saving failed, naming file and reason.
std::string SaveFailureMessage(const ProfileWriteError& error);

// Where the settings live: beside the program when its directory is writable
// (appPath ends in the separator), otherwise in the user's configuration
// directory ($XDG_CONFIG_HOME, or ~/.config, then orbelune/), which is created
// when missing.
std::string SettingsFilePath(const std::string& appPath);

}  // namespace orbelune
