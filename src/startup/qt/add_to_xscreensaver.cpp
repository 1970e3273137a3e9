#include "startup/add_to_xscreensaver.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/app_path.h"
#include "platform/posix/atomic_file.h"
#include "platform/posix/regular_file.h"
#include "platform/posix/user_folders.h"
#include "platform/profile.h"
#include "settings/settings_file.h"
#include "startup/mode_options.h"
#include "startup/xscreensaver_programs.h"

namespace orbelune {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "orbelune";
// Where Debian's xscreensaver keeps its defaults and looks for its modes first.
constexpr const char* kDefaultsFiles[] = {"/etc/X11/app-defaults/XScreenSaver",
                                          "/usr/share/X11/app-defaults/XScreenSaver"};
constexpr const char* kModesFolder = "/usr/libexec/xscreensaver";

// A file of the user's read as the program reads its own: only a regular
// file, at most as large as a settings file may be (a pipe or a device in
// its place is refused, not read forever).
RegularFileRead ReadUsersFile(const std::string& path) {
  return ReadRegularFile(path, kMaxProfileBytes);
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // On an error, such as a missing file, equivalent gives false, so a missing candidate is simply
  // not this program.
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
      // An empty entry in PATH stands for the current folder.
      const fs::path candidate = fs::path(folder.empty() ? "." : folder) / kProgram;
      if (fs::exists(candidate, error)) {
        found = SameFile(candidate, self);
        break;  // the first one on the PATH is the one that runs
      }
    }
  }
  // A path with a blank needs quotes: /opt/my apps/orbelune becomes '/opt/my apps/orbelune'
  // --root.
  return (found ? std::string(kProgram) : ShellWord(self.string())) + " --root";
}

std::optional<std::string> DaemonDefaults() {
  for (const char* file : kDefaultsFiles) {
    const RegularFileRead read = ReadUsersFile(file);
    if (read.status == RegularFileRead::Status::Read) return SettingsFromDefaults(read.bytes);
  }
  return std::nullopt;
}

// The names a mode of ours runs under: the program's own and that of the
// file that runs now (a copy or a build under another name).
std::vector<std::string> OurNames() {
  std::vector<std::string> names{kProgram};
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error && self.filename() != kProgram) names.push_back(self.filename().string());
  return names;
}

// The user's settings, as a mode started by the daemon would read them.
Settings UsersSettings() {
  Settings settings = DefaultSettings();
  LoadSettings(settings, SettingsFilesFor(ProgramDirectory()).load);
  return settings;
}

// Why the user's file could not be read, or empty.
std::string ReadProblem(const RegularFileRead& read) {
  switch (read.status) {
    case RegularFileRead::Status::Refused:
      return read.problem;
    case RegularFileRead::Status::TooLarge:
      return "it is larger than " + std::to_string(kMaxProfileBytes >> 20) + " MB";
    default:
      return {};
  }
}

}  // namespace

int AddToXScreenSaver() {
  const std::string home = UserHomeFolder();
  if (home.empty()) {
    std::fputs("orbelune: there is no home folder to find ~/.xscreensaver in\n", stderr);
    return 1;
  }
  const fs::path file = fs::path(home) / ".xscreensaver";
  const std::string command = ModeCommand() + ModeOptions(UsersSettings());
  if (command.find_first_of("\n\\") != std::string::npos) {
    std::fprintf(stderr, "orbelune: the program's path cannot be written in %s: %s\n",
                 file.c_str(), command.c_str());
    return 1;
  }
  const RegularFileRead read = ReadUsersFile(file.string());
  if (const std::string problem = ReadProblem(read); !problem.empty()) {
    std::fprintf(stderr, "orbelune: cannot read %s: %s\n", file.c_str(), problem.c_str());
    return 1;
  }
  const bool exists = read.status == RegularFileRead::Status::Read;
  const std::optional<std::string> defaults = DaemonDefaults();
  if (!exists && !defaults) {
    std::fprintf(stderr, "orbelune: xscreensaver's defaults are not installed (%s): is "
                         "xscreensaver installed?\n", kDefaultsFiles[0]);
    return 1;
  }
  const std::string& settings = exists ? read.bytes : *defaults;
  const auto changed = AddMode(settings, "\"Orbelune\"  " + command, OurNames(), defaults.value_or(""));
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
