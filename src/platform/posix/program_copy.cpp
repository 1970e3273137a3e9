#include "platform/posix/program_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace orbelune {
namespace {

std::string ProcFolder(pid_t pid) { return "/proc/" + std::to_string(pid); }

// The state letter of /proc/PID/stat comes after the name in parentheses,
// which may itself hold spaces and parentheses.
bool Zombie(pid_t pid) {
  std::ifstream in(ProcFolder(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return true;
  const auto close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' ||
         line[close + 2] == 'X';
}

// The file name of the program a process runs; empty when it cannot be read
// (another user's process, or one that has ended).
std::string ProgramName(const std::string& exe) {
  std::error_code error;
  const auto target = std::filesystem::read_symlink(exe, error);
  return error ? std::string() : target.filename().string();
}

}  // namespace

bool IsLiveCopyOfThisProgram(pid_t pid) {
  if (pid <= 0) return false;
  struct stat folder {};
  if (::stat(ProcFolder(pid).c_str(), &folder) != 0 || folder.st_uid != ::getuid()) return false;
  if (Zombie(pid)) return false;
  const std::string theirs = ProgramName(ProcFolder(pid) + "/exe");
  return !theirs.empty() && theirs == ProgramName("/proc/self/exe");
}

}  // namespace orbelune
