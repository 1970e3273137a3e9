#include "startup/add_to_xscreensaver.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/posix/atomic_file.h"
#include "platform/posix/user_folders.h"
#include "startup/xscreensaver_programs.h"

namespace orbelune {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "orbelune";
// Where Debian's xscreensaver keeps its defaults and looks for its modes first.
constexpr const char* kDefaultsFiles[] = {"/etc/X11/app-defaults/XScreenSaver",
                                          "/usr/share/X11/app-defaults/XScreenSaver"};
constexpr const char* kModesFolder = "/usr/libexec/xscreensaver";

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return text.str();
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// The command that starts this program as the daemon's mode: by its name
// when the daemon finds this program by that name (in its own folder or on
// the PATH), otherwise by its full path.
std::string ModeCommand() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return std::string(kProgram) + " --root";
  bool found = SameFile(fs::path(kModesFolder) / kProgram, self);
  if (const char* path = std::getenv("PATH"); !found && path) {
    std::istringstream folders(path);
    for (std::string folder; !found && std::getline(folders, folder, ':');) {
      const fs::path candidate = fs::path(folder.empty() ? "." : folder) / kProgram;
      if (fs::exists(candidate, error)) {
        found = SameFile(candidate, self);
        break;  // the first one on the PATH is the one that runs
      }
    }
  }
  return (found ? std::string(kProgram) : ShellWord(self.string())) + " --root";
}

std::optional<std::string> DaemonDefaults() {
  for (const char* file : kDefaultsFiles)
    if (auto text = ReadWhole(file)) return SettingsFromDefaults(*text);
  return std::nullopt;
}

}  // namespace

int AddToXScreenSaver() {
  const std::string home = UserHomeFolder();
  if (home.empty()) {
    std::fputs("orbelune: there is no home folder to find ~/.xscreensaver in\n", stderr);
    return 1;
  }
  const fs::path file = fs::path(home) / ".xscreensaver";
  const std::string command = ModeCommand();
  if (command.find_first_of("\n\\") != std::string::npos) {
    std::fprintf(stderr, "orbelune: the program's path cannot be written in %s: %s\n",
                 file.c_str(), command.c_str());
    return 1;
  }
  const std::optional<std::string> defaults = DaemonDefaults();
  std::error_code error;
  const bool exists = fs::exists(file, error);
  std::optional<std::string> settings = exists ? ReadWhole(file) : defaults;
  if (!settings) {
    if (exists)
      std::fprintf(stderr, "orbelune: cannot read %s\n", file.c_str());
    else
      std::fprintf(stderr, "orbelune: xscreensaver's defaults are not installed (%s): is "
                           "xscreensaver installed?\n", kDefaultsFiles[0]);
    return 1;
  }
  const auto changed = AddMode(*settings, "\"Orbelune\"  " + command, kProgram, defaults.value_or(""));
  if (!changed) {
    std::printf("Orbelune is already among the display modes in %s\n", file.c_str());
    return 0;
  }
  if (const auto failure = ReplaceFileAtomically(file.string(), *changed, 0644)) {
    std::fprintf(stderr, "orbelune: cannot write %s: %s\n", file.c_str(), failure->c_str());
    return 1;
  }
  std::printf("Added Orbelune to the display modes in %s%s; pick it in xscreensaver-settings\n",
              file.c_str(), exists ? "" : " (made from xscreensaver's defaults)");
  return 0;
}

}  // namespace orbelune
