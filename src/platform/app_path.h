#pragma once
#include <string>

namespace orbelune {

// The directory of the running program, links resolved, ending in "/"
// (the root directory is "/", not "//").
std::string ProgramDirectory();

// The same rule for a given program file path.
std::string DirectoryWithSeparator(const std::string& programFile);

// Folders that hold installed programs or that the user cannot write: a
// settings file there is only read, never saved. On Linux /usr, /bin, /opt
// and the like; on Windows the system's folder (System32 ...) and the
// program folders.
bool IsSystemFolder(const std::string& folder);

// The user's own folder for the program's settings, without a trailing
// separator: $XDG_CONFIG_HOME/orbelune (~/.config when unset) on Linux,
// %APPDATA%\Orbelune on Windows. Not created here. Empty when the user has
// no folder of their own (on Linux: no absolute XDG_CONFIG_HOME or HOME and no
// home in the password database).
std::string UserSettingsFolder();


}  // namespace orbelune
