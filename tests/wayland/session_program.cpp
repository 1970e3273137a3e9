/*
 * Builds the command line and environment that start the program under test in a Wayland session,
 * by wrapping the command in others: unshare with a bind mount to hide the toolkit's Wayland
 * platform, then script or setsid to choose the terminal. StartInSession puts the layers together,
 * the mount inside and the terminal outside. WhyPluginCannotBeHidden tries the mount layer on a
 * small probe, so a test can ask beforehand. RequirePassword and StartInSession agree on `config`
 * below the home folder as the place of the settings.
 */
#include "wayland/session_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QLibraryInfo>
#include <cstdlib>
#include <filesystem>

#include "platform/posix/password_hash.h"
#include "platform/posix/password_store.h"
#include "platform/registry.h"

namespace orbelune::test {
namespace {

namespace fs = std::filesystem;

std::string PlatformsFolder() {
  return QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms";
}

// Root makes a mount namespace; anyone else one inside a user namespace.
std::vector<std::string> Unshare() {
  // -r maps the caller to root in the new user namespace, which is what lets it mount there.
  return ::geteuid() == 0 ? std::vector<std::string>{"unshare", "-m"}
                          : std::vector<std::string>{"unshare", "-r", "-m"};
}

// The toolkit's platforms but Wayland's, copied once for the whole run.
const std::string& PlatformsWithoutWayland() {
  // Static, so the folder lasts until the test process ends: programs still running have it
  // mounted.
  static const TempDir folder;
  static const bool copied = [] {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(PlatformsFolder(), error))
      if (entry.path().filename().string().rfind("libqwayland", 0) != 0)
        fs::copy_file(entry.path(), folder.path() / entry.path().filename(), error);
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec |
                                       fs::perms::others_exec | fs::perms::group_read |
                                       fs::perms::others_read);
    return true;
  }();
  (void)copied;
  static const std::string path = folder.path().string();
  return path;
}

// Runs `command` with the platform folder replaced by `PlatformsWithoutWayland`.
std::vector<std::string> WithoutWaylandPlatform(const std::vector<std::string>& command) {
  std::vector<std::string> line = Unshare();
  // "hide" is the shell's $0, the copy $1 and the real folder $2; shift 2 leaves just the command.
  // exec puts it in the shell's place, so its exit status is the one the test sees.
  line.insert(line.end(), {"sh", "-c", "mount --bind \"$1\" \"$2\" && shift 2 && exec \"$@\"", "hide",
                           PlatformsWithoutWayland(), PlatformsFolder()});
  line.insert(line.end(), command.begin(), command.end());
  return line;
}

// In a pseudo-terminal of its own (script), its standard error passed on
// past the terminal to the test's.
std::vector<std::string> WithTerminal(const std::vector<std::string>& command) {
  std::string line = "exec";
  // {"a", "b c"} becomes exec 'a' 'b c'. A word may not hold a single quote itself.
  for (const std::string& word : command) line += " '" + word + "'";
  // Descriptor 3 keeps the test's standard error, since script gives its command the terminal for
  // all three streams; -e passes on the exit status.
  return {"sh", "-c", "exec 3>&2; exec script -qefc \"$0 2>&3\" /dev/null", line};
}

std::vector<std::string> WithTerminal(const std::vector<std::string>& command, Terminal terminal) {
  if (terminal == Terminal::Own) return WithTerminal(command);
  if (terminal == Terminal::Inherited) return command;
  // A new session has no controlling terminal; -w waits for the program and returns its exit
  // status.
  std::vector<std::string> line{"setsid", "-w"};
  line.insert(line.end(), command.begin(), command.end());
  return line;
}

}  // namespace

std::string WhyPluginCannotBeHidden() {
  static const std::string why = [] {
    // Exit status 0 needs both the mount to succeed and the plugin's file to be out of sight.
    // Tried once, then remembered for the run.
    std::vector<std::string> probe = WithoutWaylandPlatform({"test", "!", "-e", PlatformsFolder() + "/libqwayland-generic.so"});
    ChildProcess check(probe, {});
    if (check.WaitForExit(10) && check.status() == 0) return std::string();
    return "no mount namespace can be made here to hide the toolkit's Wayland platform: " +
           check.ErrorOutput();
  }();
  return why;
}

std::unique_ptr<ChildProcess> StartInSession(const WaylandSession& session, bool plugin,
                                             const std::vector<std::string>& args,
                                             const TempDir& home,
                                             const std::string& sessionPlatform,
                                             Terminal terminal) {
  std::vector<std::string> command{ORBELUNE_BINARY};
  command.insert(command.end(), args.begin(), args.end());
  std::vector<std::string> env = session.Environment();
  // A bare name unsets the variable. The two plugin paths are unset so that they cannot lead the
  // toolkit past the folder the mount covers.
  env.insert(env.end(), {"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + home.file("config"),
                         sessionPlatform.empty() ? "QT_QPA_PLATFORM" : "QT_QPA_PLATFORM=" + sessionPlatform,
                         "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH"});
  return std::make_unique<ChildProcess>(
      WithTerminal(plugin ? command : WithoutWaylandPlatform(command), terminal), env);
}

// The registry's path is worked out in the test's own process, so XDG_CONFIG_HOME has to name the
// same folder here as StartInSession gives the program.
void RequirePassword(const TempDir& home) {
  ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
  const auto hash = HashPassword("wayland");
  ASSERT_TRUE(hash.has_value());
  EXPECT_FALSE(StorePasswordState(RegistryFilePath(), hash, true).has_value());
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace orbelune::test
