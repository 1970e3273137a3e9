// Orbelune in a Wayland session, as today's desktops start one: Debian's own
// compositor, weston, started headless by the test, with Xwayland or without.
#include <QFileInfo>
#include <QLibraryInfo>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "preview_host/child_process.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

constexpr const char* kWeston = "/usr/bin/weston";
constexpr const char* kSocket = "orbelune-test-wayland";

class WaylandSessionTest : public ::testing::Test {
 protected:
  // A headless weston of its own; `xwayland` gives it its X server.
  void StartCompositor(bool xwayland) {
    if (::access(kWeston, X_OK) != 0)
      GTEST_SKIP() << "weston is not installed (scripts/install-deps.sh installs it)";
    std::vector<std::string> args{kWeston, "--backend=headless-backend.so",
                                  std::string("--socket=") + kSocket, "--idle-time=0",
                                  "--log=" + runtime_.file("weston.log")};
    if (xwayland) args.push_back("--xwayland");
    compositor_ = std::make_unique<test::ChildProcess>(
        args, std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtime_.path().string(), "DISPLAY",
                                       "WAYLAND_DISPLAY"});
    ASSERT_TRUE(test::WaitUntil(15, [&] { return std::filesystem::exists(runtime_.file(kSocket)); }))
        << compositor_->ErrorOutput();
    if (!xwayland) return;
    // Weston names its X server in its log once it listens.
    const std::string marker = "xserver listening on display ";
    ASSERT_TRUE(test::WaitUntil(15, [&] {
      const std::string log = test::ReadFile(runtime_.file("weston.log"));
      const auto at = log.find(marker);
      if (at == std::string::npos) return false;
      display_ = log.substr(at + marker.size(), log.find('\n', at) - at - marker.size());
      return true;
    })) << test::ReadFile(runtime_.file("weston.log"));
    // Weston starts Xwayland at the first X client and lets it end with the
    // last one; a session's desktop holds it the whole time, and so does the test.
    ASSERT_TRUE(test::WaitUntil(15, [&] {
      if (x11_) xcb_disconnect(x11_);
      x11_ = xcb_connect(display_.c_str(), nullptr);
      return xcb_connection_has_error(x11_) == 0;
    })) << test::ReadFile(runtime_.file("weston.log"));
  }

  void TearDown() override {
    if (x11_) xcb_disconnect(x11_);
    if (compositor_) {
      compositor_->Signal(SIGTERM);
      if (!compositor_->WaitForExit(10)) compositor_->Signal(SIGKILL);
    }
  }

  // The program in this session; the session's own choice of toolkit platform.
  std::unique_ptr<test::ChildProcess> Start(const std::vector<std::string>& args,
                                            const std::string& platform) {
    std::vector<std::string> argv{ORBELUNE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env{"XDG_RUNTIME_DIR=" + runtime_.path().string(),
                                 std::string("WAYLAND_DISPLAY=") + kSocket,
                                 "XDG_SESSION_TYPE=wayland", "HOME=" + home_.path().string(),
                                 "XDG_CONFIG_HOME=" + home_.file("config"),
                                 display_.empty() ? "DISPLAY" : "DISPLAY=" + display_};
    env.push_back(platform.empty() ? "QT_QPA_PLATFORM" : "QT_QPA_PLATFORM=" + platform);
    return std::make_unique<test::ChildProcess>(argv, env);
  }

  test::TempDir runtime_, home_;
  std::unique_ptr<test::ChildProcess> compositor_;
  std::string display_;
  xcb_connection_t* x11_ = nullptr;
};

// Through Xwayland, whatever the session asks the toolkit to use, and without
// a word about a missing platform plugin.
TEST_F(WaylandSessionTest, WithXwaylandEveryModeRunsThroughIt) {
  StartCompositor(true);
  for (const std::string platform : {"", "wayland"}) {
    for (const std::vector<std::string>& mode :
         std::vector<std::vector<std::string>>{{"--window"}, {"--root"}, {}}) {
      const std::string what = (mode.empty() ? "settings" : mode[0]) + " with QT_QPA_PLATFORM=" + platform;
      auto program = Start(mode, platform);
      EXPECT_FALSE(program->WaitForExit(3)) << what << " ended: " << program->ErrorOutput();
      EXPECT_EQ(program->ErrorOutput().find("platform plugin"), std::string::npos)
          << what << ": " << program->ErrorOutput();
      program->Signal(SIGTERM);
      EXPECT_TRUE(program->WaitForExit(10)) << what;
    }
  }
}

// Without an X server the program says what to install, and never aborts.
TEST_F(WaylandSessionTest, WithoutXwaylandItSaysWhatToInstall) {
  StartCompositor(false);
  for (const std::string platform : {"", "wayland"}) {
    auto program = Start({"--window"}, platform);
    ASSERT_TRUE(program->WaitForExit(10)) << platform;
    EXPECT_EQ(program->status(), 1) << platform << ": " << program->ErrorOutput();
    EXPECT_NE(program->ErrorOutput().find("apt install xwayland"), std::string::npos)
        << platform << ": " << program->ErrorOutput();
  }
  auto settings = Start({}, "");
  ASSERT_TRUE(settings->WaitForExit(10));
  EXPECT_EQ(settings->status(), 1) << settings->ErrorOutput();

  // Asked for by name, the toolkit's Wayland platform runs the settings dialog.
  const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         "/platforms/libqwayland-generic.so";
  if (!QFileInfo::exists(plugin)) return;
  auto native = Start({}, "wayland");
  EXPECT_FALSE(native->WaitForExit(3)) << native->ErrorOutput();
  native->Signal(SIGTERM);
  EXPECT_TRUE(native->WaitForExit(10));
}

}  // namespace
}  // namespace orbelune
