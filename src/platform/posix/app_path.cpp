/*
 * Finds the program's own folder and its settings folder, and tells which folders count as the
 * system's.
 */
#include "platform/app_path.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string_view>

#include "platform/posix/user_folders.h"

namespace orbelune {

std::string DirectoryWithSeparator(const std::string& programFile) {
  std::string dir = std::filesystem::path(programFile).parent_path().string();
  // For /x the parent is already "/"; for /a/x it is "/a" and gains the slash.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string ProgramDirectory() {
  std::error_code ec;
  const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  // The placeholder name x is what parent_path strips, leaving the current folder.
  if (ec) return DirectoryWithSeparator(std::filesystem::current_path().string() + "/x");
  return DirectoryWithSeparator(exe.string());
}

bool IsSystemFolder(const std::string& folder) {
  static constexpr std::array<std::string_view, 9> kInstalled{
      "/usr/", "/bin/", "/sbin/", "/lib/", "/lib64/", "/opt/", "/etc/", "/var/", "/snap/"};
  std::string slashed = folder;
  // With the slash, /usr itself matches "/usr/" but /usrlocal does not.
  if (slashed.empty() || slashed.back() != '/') slashed += '/';
  for (const std::string_view prefix : kInstalled)
    if (slashed.starts_with(prefix)) return true;
  // A folder that does not exist fails this check too, so it counts as a system folder.
  return ::access(folder.c_str(), W_OK) != 0;
}

std::string UserSettingsFolder() {
  const std::string config = UserConfigFolder();
  return config.empty() ? std::string() : config + "/orbelune";
}

}  // namespace orbelune
