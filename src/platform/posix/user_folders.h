#pragma once
// The user's own folders, by one rule for every file of the program's that
// lives there (the settings, the password store, ~/.xscreensaver): only an
// absolute path counts, and where none is known there is no folder, never a
// shared one such as /tmp, which every user can write.
#include <string>

namespace orbelune {

// What the rule reads: XDG_CONFIG_HOME and HOME (null when unset) and the
// home that the password database gives the user.
struct FolderSources {
  const char* xdgConfigHome = nullptr;
  const char* home = nullptr;
  std::string databaseHome;
};

// The sources of this process: its environment and its user's entry.
FolderSources CurrentFolderSources();

// An absolute HOME, else the database's home if absolute; empty for none.
std::string HomeFolderFrom(const FolderSources& sources);

// An absolute XDG_CONFIG_HOME, else the home folder's ".config"; empty for
// none. A relative or empty value is ignored, as if unset.
std::string ConfigFolderFrom(const FolderSources& sources);

std::string UserHomeFolder();
std::string UserConfigFolder();

}  // namespace orbelune
