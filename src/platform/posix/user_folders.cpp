#include "platform/posix/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace orbelune {
namespace {

bool Absolute(const char* path) { return path && path[0] == '/'; }

// Without its trailing slashes ("/" stays "/"), so that a name joins it with one.
std::string Trimmed(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

FolderSources CurrentFolderSources() {
  FolderSources sources{std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), {}};
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
    sources.databaseHome = user->pw_dir;
  return sources;
}

std::string HomeFolderFrom(const FolderSources& sources) {
  if (Absolute(sources.home)) return Trimmed(sources.home);
  if (Absolute(sources.databaseHome.c_str())) return Trimmed(sources.databaseHome);
  return {};
}

std::string ConfigFolderFrom(const FolderSources& sources) {
  if (Absolute(sources.xdgConfigHome)) return Trimmed(sources.xdgConfigHome);
  const std::string home = HomeFolderFrom(sources);
  if (home.empty()) return {};
  return (home == "/" ? std::string() : home) + "/.config";
}

std::string UserHomeFolder() { return HomeFolderFrom(CurrentFolderSources()); }

std::string UserConfigFolder() { return ConfigFolderFrom(CurrentFolderSources()); }

}  // namespace orbelune
