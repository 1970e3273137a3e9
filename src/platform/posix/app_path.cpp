#include "platform/app_path.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace orbelune {

std::string DirectoryWithSeparator(const std::string& programFile) {
  std::string dir = std::filesystem::path(programFile).parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string ProgramDirectory() {
  std::error_code ec;
  const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) return DirectoryWithSeparator(std::filesystem::current_path().string() + "/x");
  return DirectoryWithSeparator(exe.string());
}

std::string UserSettingsFolder() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".config";
  else
    base = std::filesystem::temp_directory_path();
  return (base / "orbelune").string();
}


}  // namespace orbelune
