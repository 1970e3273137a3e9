// Nothing that the program starts outlives it, also outside a session with a
// message bus, where the toolkit would otherwise have a bus started.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/private_x_server.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

namespace fs = std::filesystem;

// The processes whose environment holds `entry` (NAME=value), inherited from
// the program that the test started.
std::vector<pid_t> ProcessesWith(const std::string& entry) {
  std::vector<pid_t> found;
  for (const auto& process : fs::directory_iterator("/proc")) {
    const std::string name = process.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream file(process.path() / "environ", std::ios::binary);
    const std::string environ{std::istreambuf_iterator<char>(file), {}};
    if (environ.find(std::string(1, '\0') + entry + '\0') != std::string::npos ||
        environ.rfind(entry + '\0', 0) == 0)
      found.push_back(std::stoi(name));
  }
  return found;
}

TEST(SessionBusTest, WithoutASessionBusNoProcessOutlivesTheProgram) {
  for (const char* mode : {"--window", "/c"}) {
    const test::TempDir home;
    const std::string mark = "ORBELUNE_TEST_MARK=" + std::to_string(::getpid()) + mode;
    {
      test::ChildProcess program({ORBELUNE_BINARY, mode},
                                 {mark, "DBUS_SESSION_BUS_ADDRESS", "HOME=" + home.path().string(),
                                  "XDG_CONFIG_HOME=" + home.file("config"),
                                  "XDG_RUNTIME_DIR=" + home.path().string()});
      std::this_thread::sleep_for(std::chrono::seconds(2));  // up and drawing
      ASSERT_TRUE(program.running()) << mode << program.ErrorOutput();
      program.Signal(SIGTERM);
      ASSERT_TRUE(program.WaitForExit(10)) << mode;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<pid_t> left = ProcessesWith(mark);
    EXPECT_TRUE(left.empty()) << mode << ": " << left.size() << " processes left, the first "
                              << test::ReadFile("/proc/" + std::to_string(left.front()) + "/cmdline");
    for (const pid_t pid : left) ::kill(pid, SIGTERM);
  }
}

// A window of the test program's own on the X server, as the tests of the
// dialogs show them (the toolkit then looks for the accessibility bus).
TEST(SessionBusTest, AWindowOfTheTestsOwn) {
  QWidget window;
  window.resize(100, 100);
  window.show();
  EXPECT_TRUE(test::WaitUntil(5, [&] {
    QApplication::processEvents();
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
  }));
}

// The test programs leave nothing running either: the same test program
// run outside a session with a message bus, on a display and in a home that
// no bus was started for before.
TEST(SessionBusTest, WithoutASessionBusNoProcessOutlivesATestProgram) {
  const test::TempDir home;
  const std::string mark = "ORBELUNE_TEST_MARK=" + std::to_string(::getpid()) + "-tests";
  // A bus started for the display would end with it: looked for while it runs.
  const test::PrivateXServer fresh({"640x480x24"});
  ASSERT_TRUE(fresh.Up()) << "no Xvfb";
  {
    test::ChildProcess tests({fs::read_symlink("/proc/self/exe").string(),
                              "--gtest_filter=SessionBusTest.AWindowOfTheTestsOwn"},
                             {mark, "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM=xcb",
                              "HOME=" + home.path().string(), "XDG_RUNTIME_DIR=" + home.path().string()});
    ASSERT_TRUE(tests.WaitForExit(30));
    EXPECT_EQ(tests.status(), 0) << tests.ErrorOutput();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::vector<pid_t> left = ProcessesWith(mark);
  EXPECT_TRUE(left.empty()) << left.size() << " processes left, the first "
                            << test::ReadFile("/proc/" + std::to_string(left.front()) + "/cmdline");
  for (const pid_t pid : left) ::kill(pid, SIGTERM);
}

}  // namespace
}  // namespace orbelune
