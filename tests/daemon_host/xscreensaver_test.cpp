// Orbelune as a display mode of the real xscreensaver daemon, which refuses to
// run display modes as root: it runs here as the unprivileged user that
// scripts/test.sh creates.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/test_support.h"
#include "support/foreign_display.h"

namespace orbelune {
namespace {

namespace fs = std::filesystem;
constexpr const char* kUser = "orbelune-test";

// The processes that run the program file `ours`, whoever runs them.
std::vector<pid_t> ProcessesOf(const fs::path& ours) {
  std::vector<pid_t> found;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code error;
    const fs::path exe = fs::read_symlink(entry.path() / "exe", error);
    if (!error && exe == ours) found.push_back(std::stoi(name));
  }
  return found;
}

class XScreenSaverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0)
      GTEST_SKIP() << "runs xscreensaver as the user " << kUser << ", which needs root";
    user_ = ::getpwnam(kUser);
    if (!user_) GTEST_SKIP() << "no user " << kUser << " (scripts/test.sh creates it)";
    if (::access("/usr/bin/xscreensaver", X_OK) != 0)
      GTEST_SKIP() << "xscreensaver is not installed (scripts/install-deps.sh installs it)";
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display);
    display_ = display;
    // A copy the user can run wherever the build lies.
    ::chmod(home_.path().c_str(), 0755);
    fs::copy_file(ORBELUNE_BINARY, program_);
    WriteSettings();
  }

  void TearDown() override {
    if (daemon_) {
      Command("-exit");
      if (!daemon_->WaitForExit(10)) daemon_->Signal(SIGKILL);
    }
  }

  // ~/.xscreensaver: our mode only, at once, no fading, no lock.
  void WriteSettings() {
    ASSERT_EQ(::chown(home_.path().c_str(), user_->pw_uid, user_->pw_gid), 0);
    const std::string settings = home_.file(".xscreensaver");
    test::WriteFile(settings, std::string("timeout: 1:00:00\nlock: False\nfade: False\n"
                                          "unfade: False\nsplash: False\nmode: one\nselected: 0\n"
                                          "programs: \"Orbelune\" ") +
                                  program_.string() + " --root \\n\n");
    ASSERT_EQ(::chown(settings.c_str(), user_->pw_uid, user_->pw_gid), 0);
  }

  std::vector<std::string> AsUser(std::vector<std::string> command) const {
    std::vector<std::string> line{"runuser", "-u", kUser, "--", "env", "-i",
                                  "HOME=" + home_.path().string(), "DISPLAY=" + display_,
                                  "PATH=/usr/bin:/bin", "XDG_CONFIG_HOME=" + home_.file("config")};
    line.insert(line.end(), command.begin(), command.end());
    return line;
  }

  // Runs xscreensaver-command with one option; true when it succeeded.
  bool Command(const std::string& option) const {
    test::ChildProcess command(AsUser({"xscreensaver-command", option}), {});
    return command.WaitForExit(10) && command.status() == 0;
  }

  void StartDaemon() {
    daemon_ = std::make_unique<test::ChildProcess>(AsUser({"xscreensaver", "--no-splash", "--verbose"}),
                                                   std::vector<std::string>{});
  }

  // True when the middle of the screen changes within a few seconds.
  bool ScreenChanges() {
    const auto first = screen_.Pixels(screen_.root(), 400, 300, 440, 362);
    return test::WaitUntil(10, [&] {
      return screen_.Pixels(screen_.root(), 400, 300, 440, 362) != first;
    });
  }

  std::vector<pid_t> OurProcesses() const { return ProcessesOf(program_); }

  std::unique_ptr<test::ChildProcess> daemon_;
  test::TempDir home_;
  const fs::path program_ = home_.path() / "orbelune";
  test::ForeignDisplay screen_;
  std::string display_;
  const passwd* user_ = nullptr;
};

TEST_F(XScreenSaverTest, ActivationShowsOurFramesAndDeactivationEndsOurProcess) {
  ASSERT_TRUE(OurProcesses().empty());
  StartDaemon();
  ASSERT_TRUE(test::WaitUntil(15, [&] { return Command("-time"); })) << daemon_->ErrorOutput();

  ASSERT_TRUE(Command("-activate"));
  ASSERT_TRUE(test::WaitUntil(15, [&] { return !OurProcesses().empty(); }))
      << daemon_->ErrorOutput();
  EXPECT_TRUE(ScreenChanges());

  // Cycling stops the mode with SIGTERM and starts it again; the daemon logs
  // how the first one ended.
  const std::vector<pid_t> first = OurProcesses();
  ASSERT_TRUE(Command("-cycle"));
  EXPECT_TRUE(test::WaitUntil(15, [&] {
    const std::vector<pid_t> now = OurProcesses();
    return !now.empty() && now != first;
  })) << daemon_->ErrorOutput();
  const std::string ended = "(" + program_.string() + ") exited";
  ASSERT_TRUE(test::WaitUntil(10, [&] {
    return daemon_->ErrorOutput().find(ended) != std::string::npos;
  })) << daemon_->ErrorOutput();
  // As the daemon's own modes end: by the signal, after cleaning up.
  EXPECT_NE(daemon_->ErrorOutput().find(ended + " normally with SIGTERM"), std::string::npos)
      << daemon_->ErrorOutput();

  ASSERT_TRUE(Command("-deactivate"));
  EXPECT_TRUE(test::WaitUntil(10, [&] { return OurProcesses().empty(); }));
  // And the screen is still: nothing of ours draws on it any more.
  const auto after = screen_.Pixels(screen_.root(), 400, 300, 440, 362);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(screen_.Pixels(screen_.root(), 400, 300, 440, 362), after);

}

// The number of modes in the list of the daemon's settings file `text`.
int ModesListed(const std::string& text) {
  const auto start = text.find("\nprograms:");
  if (start == std::string::npos) return 0;
  int modes = 0;
  for (std::size_t at = start + 1;;) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    for (std::size_t n = line.find("\\n"); n != std::string::npos; n = line.find("\\n", n + 2)) ++modes;
    if (line.empty() || line.back() != '\\' || end == std::string::npos) break;
    at = end + 1;
  }
  return modes;
}

// A user without ~/.xscreensaver runs the one command; the daemon then lists
// Orbelune after its own modes and runs it when it is picked.
TEST_F(XScreenSaverTest, TheAddCommandListsTheModeAndTheDaemonRunsIt) {
  fs::remove(home_.file(".xscreensaver"));
  test::ChildProcess add(AsUser({program_.string(), "--add-to-xscreensaver"}), {});
  ASSERT_TRUE(add.WaitForExit(10));
  ASSERT_EQ(add.status(), 0) << add.ErrorOutput();
  const std::string settings = test::ReadFile(home_.file(".xscreensaver"));
  const int modes = ModesListed(settings);
  ASSERT_GT(modes, 10) << settings;  // the daemon's own, and ours last
  EXPECT_NE(settings.find("\"Orbelune\"  " + program_.string() + " --root"), std::string::npos);

  StartDaemon();
  ASSERT_TRUE(test::WaitUntil(15, [&] { return Command("-time"); })) << daemon_->ErrorOutput();
  test::ChildProcess select(AsUser({"xscreensaver-command", "-select", std::to_string(modes)}), {});
  ASSERT_TRUE(select.WaitForExit(10) && select.status() == 0) << daemon_->ErrorOutput();
  ASSERT_TRUE(test::WaitUntil(20, [&] { return !OurProcesses().empty(); }))
      << daemon_->ErrorOutput();
  EXPECT_TRUE(ScreenChanges());
  ASSERT_TRUE(Command("-deactivate"));
  EXPECT_TRUE(test::WaitUntil(10, [&] { return OurProcesses().empty(); }));
}

}  // namespace
}  // namespace orbelune
