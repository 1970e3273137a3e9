#include "platform/app_path.h"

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

}  // namespace orbelune
