// The password dialogs on a real X server, driven with xdotool: `orbelune /a`
// as a user meets it, and the password dialog over a window of ours.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/password.h"
#include "platform/posix/password_change.h"
#include "platform/posix/password_store.h"
#include "platform/posix/password_tries.h"
#include "platform/user.h"
#include "support/child_process.h"
#include "support/registry_fixture.h"

namespace orbelune {
namespace {

using namespace std::chrono_literals;

// Letters, digits and hyphens only, because Xdotool puts it into a shell command unquoted.
constexpr const char* kSecret = "Zebra-Quokka-7731";
constexpr const char* kChangeTitle = "Orbelune: Change Password";
constexpr const char* kVerifyTitle = "Orbelune: Password";

// Polls by title and gives 0 when patience runs out, so callers check the result before sending
// keys to it.
HWND WaitForWindowNamed(const char* name, std::chrono::milliseconds patience = 15s) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (const HWND w = FindWindowA(name)) return w;
    std::this_thread::sleep_for(50ms);
  }
  return 0;
}

// Focus is set and waited for in the same command, since the typed keys go to whichever window has
// it. The actions become shell words as they stand.
void Xdotool(HWND window, const std::string& actions) {
  const std::string command = "xdotool windowfocus --sync " + std::to_string(window) + " " +
                              actions + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The program started with its own configuration folder.
class ProgramRun {
 public:
  // The child gets the test registry's folder as its configuration home, so what it stores can be
  // read back here through registry.file().
  ProgramRun(const test::ScopedRegistry& registry, const std::vector<std::string>& args) {
    std::vector<std::string> argv{ORBELUNE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    process_ = std::make_unique<test::ChildProcess>(
        argv, std::vector<std::string>{"XDG_CONFIG_HOME=" + registry.dir().path().string(),
                                       "QT_QPA_PLATFORM"});
  }
  // True when the program ended by itself with status 0.
  bool EndsCleanly() { return process_->WaitForExit(15) && process_->status() == 0; }
  std::string ErrorOutput() const { return process_->ErrorOutput(); }

 private:
  std::unique_ptr<test::ChildProcess> process_;
};

// Asks over a connection of its own, apart from the toolkit's. The result is 0 when the property
// is absent or the window is gone.
xcb_window_t TransientFor(HWND window) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  auto* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
  xcb_window_t owner = 0;
  // One window id takes 4 bytes; a missing property or one of another type comes back with length
  // 0, and an error gives no reply at all.
  if (reply && xcb_get_property_value_length(reply) == 4)
    owner = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
  // The caller owns an xcb reply, and free accepts the null of a failed request.
  std::free(reply);
  xcb_disconnect(c);
  return owner;
}

TEST(PasswordChangeOnXTest, TypedTwiceAndEnterStoresTheHashAndNeverThePassword) {
  test::ScopedRegistry registry;
  ProgramRun run(registry, {"/a"});
  const HWND dialog = WaitForWindowNamed(kChangeTitle);
  ASSERT_NE(dialog, 0u);
  Xdotool(dialog, std::string("type --delay 5 ") + kSecret);
  // With nothing stored there is no field for the current password, so the typing starts in the
  // new one and Tab leads to its repetition.
  Xdotool(dialog, "key Tab");
  Xdotool(dialog, std::string("type --delay 5 ") + kSecret);
  Xdotool(dialog, "key Return");
  // The program must have ended before the store is read, or the file might not be written yet.
  ASSERT_TRUE(run.EndsCleanly()) << run.ErrorOutput();

  const PasswordState state = ReadPasswordState(registry.file());
  EXPECT_TRUE(state.required);
  EXPECT_EQ(CheckPassword(state, kSecret), PasswordVerdict::Match);
  EXPECT_EQ(test::ReadFile(registry.file()).find("Quokka"), std::string::npos);
  EXPECT_EQ(run.ErrorOutput().find("Quokka"), std::string::npos);
}

// The toolkit writes the property when it shows the dialog, a moment after
// the dialog's window (and caption) came into being.
xcb_window_t TransientForOnceShown(HWND window, std::chrono::milliseconds patience = 5s) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // Read once before the loop, so that even a patience of zero gives an answer.
  xcb_window_t owner = TransientFor(window);
  while (owner == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
    owner = TransientFor(window);
  }
  return owner;
}

TEST(PasswordChangeOnXTest, IsTransientForTheWindowNamedAndIgnoresABogusOne) {
  test::ScopedRegistry registry;
  QWidget parent;
  parent.setWindowTitle("Display Properties");
  parent.show();
  // Lets the toolkit handle the window's pending events before another process is told its id.
  QApplication::processEvents();
  const auto parentId = static_cast<HWND>(parent.winId());
  {
    ProgramRun run(registry, {"/a", std::to_string(parentId)});
    const HWND dialog = WaitForWindowNamed(kChangeTitle);
    ASSERT_NE(dialog, 0u);
    EXPECT_EQ(TransientForOnceShown(dialog), parentId);
    Xdotool(dialog, "key Escape");
    EXPECT_TRUE(run.EndsCleanly());
  }
  {
    ProgramRun run(registry, {"/a", "123456789"});  // names no window
    // Both runs use the same title, so this search relies on the first program having ended, which
    // EndsCleanly waited for above.
    const HWND dialog = WaitForWindowNamed(kChangeTitle);
    ASSERT_NE(dialog, 0u);
    EXPECT_NE(TransientFor(dialog), 123456789u);
    Xdotool(dialog, "key Escape");
    EXPECT_TRUE(run.EndsCleanly());
    // BadWindow is the X error for a request on a window that does not exist; the id has to be
    // checked without such an error reaching the output.
    EXPECT_EQ(run.ErrorOutput().find("BadWindow"), std::string::npos) << run.ErrorOutput();
  }
  EXPECT_EQ(ReadPasswordState(registry.file()).status, PasswordStatus::NotSet);
}

TEST(VerifyOnXTest, CentredWithThePointerOverItAndEndedByTheRightPassword) {
  test::ScopedRegistry registry;
  // Starts from no failures, so no delay is carried over from other checks in this process.
  ThePasswordTries() = {};
  ASSERT_TRUE(ChangeScreenSaverPassword(registry.file(), {"", kSecret, kSecret, true}).done);
  QWidget show;
  show.setWindowTitle("Orbelune");
  show.setGeometry(QGuiApplication::primaryScreen()->geometry());
  show.show();
  QApplication::processEvents();

  bool centred = false;
  bool pointerOver = false;
  std::thread typist;
  // Fires inside the loop of the verify call below, after time for the dialog to be placed. The
  // flags and the thread are captured by reference and outlive it, because that call blocks in the
  // same scope.
  QTimer::singleShot(300, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    const QPoint offset =
        dialog->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    // Allows for rounding when sizes are odd: an offset of (1, 1) adds up to 2 and passes, (2, 1)
    // makes 3 and fails.
    centred = offset.manhattanLength() <= 2;
    pointerOver = dialog->frameGeometry().contains(QCursor::pos());
    // xdotool waits for the window, so it must not block this event loop.
    typist = std::thread([] {
      const HWND window = WaitForWindowNamed(kVerifyTitle);
      Xdotool(window, std::string("type --delay 5 ") + kSecret);
      Xdotool(window, "key Return");
    });
  });
  // Should the typing go astray, the dialog is closed rather than left waiting.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  // Longer than the 15 s the typist may wait for the window. It has to start before the blocking
  // call, whose loop then runs the timer.
  guard.start(20s);
  EXPECT_NE(VerifyScreenSavePwd(static_cast<HWND>(show.winId())), 0);
  // Joined only now, since the typing needs the dialog's loop running; a thread destroyed while
  // still joinable would end the whole program.
  typist.join();
  EXPECT_TRUE(centred);
  EXPECT_TRUE(pointerOver);
}

}  // namespace
}  // namespace orbelune
