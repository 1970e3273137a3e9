/*
 * Runs a copy of the program from a test's temporary home and reads back its standard error.
 * ConfigHome ties the parts together: the child gets that folder as XDG_CONFIG_HOME, and
 * RequirePassword stores into the same one. A password that a run should find at its start must
 * therefore be stored before its ShowProcess is constructed.
 */
#include "support/show_process.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/posix/password_hash.h"
#include "platform/posix/password_store.h"
#include "platform/registry.h"

namespace orbelune::test {

std::string ConfigHome(const TempDir& home) { return home.file("config"); }

ShowProcess::ShowProcess(const TempDir& home, const std::vector<std::string>& args,
                         ErrorStream errors, const std::string& binary)
    : errorFile_(home.file("stderr.log")) {
  const std::string program = home.file("orbelune");
  // A second start on the same home reuses the copy, so `binary` counts only the first time.
  if (!std::filesystem::exists(program)) {
    std::filesystem::copy_file(binary, program);
    // Installed beside it, as the program finds it.
    const auto help = std::filesystem::path(binary).parent_path() / "orbelune.hlp";
    std::filesystem::copy_file(help, home.file("orbelune.hlp"));
  }
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  process_ = std::make_unique<ChildProcess>(
      argv,
      std::vector<std::string>{"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + ConfigHome(home),
                               "QT_QPA_PLATFORM=xcb",
                               // X errors that the toolkit would keep to itself are written out.
                               "QT_LOGGING_RULES=qt.qpa.xcb.debug=true"},
      ChildStreams{errors, errorFile_});
}

std::string ShowProcess::ErrorOutput() const {
  return std::filesystem::exists(errorFile_) ? ReadFile(errorFile_) : std::string();
}

void RequirePassword(const TempDir& home, const char* password) {
  ::setenv("XDG_CONFIG_HOME", ConfigHome(home).c_str(), 1);
  const auto hash = HashPassword(password);
  ASSERT_TRUE(hash.has_value());
  // A returned value means the store failed.
  EXPECT_FALSE(StorePasswordState(RegistryFilePath(), hash, true).has_value());
  ::unsetenv("XDG_CONFIG_HOME");
}

bool Xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  // Zero needs both a shell that ran and a command that succeeded; a missing xdotool gives 127,
  // hence false.
  return std::system(command.c_str()) == 0;
}

void SleepSeconds(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace orbelune::test
