#pragma once
#include <string>

namespace orbelune {

// The directory of the running program, links resolved, ending in "/"
// (the root directory is "/", not "//").
std::string ProgramDirectory();

// The same rule for a given program file path.
std::string DirectoryWithSeparator(const std::string& programFile);

// The user's own folder for the program's settings, without a trailing
// separator: $XDG_CONFIG_HOME/orbelune (~/.config when unset) on Linux,
// %APPDATA%\Orbelune on Windows. Not created here.
std::string UserSettingsFolder();


}  // namespace orbelune
