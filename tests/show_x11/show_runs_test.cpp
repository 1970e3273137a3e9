// Runs of the show inside one process, as the setup dialog's test button
// starts them: each starts from a fresh load and leaves nothing behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "hosts/qt/frm_show_window.h"
#include "hosts/start_show.h"
#include "platform/gdi.h"
#include "platform/pointer.h"
#include "platform/posix/password_hash.h"
#include "platform/posix/password_store.h"
#include "platform/registry.h"
#include "platform/user.h"
#include "process/program.h"
#include "settings/settings_file.h"
#include "support/x_client.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

int CursorCount() {
  ShowCursor(true);
  return ShowCursor(false);
}

FrmShow* ShowWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmShow" && w->isVisible()) return dynamic_cast<FrmShow*>(w);
  return nullptr;
}

bool ShowStarted(const FrmShow* w) { return w && w->Run() && w->Run()->Started(); }

// Presses a key on the show window once it is up and has run a while; `warp`
// is then the show window's WarpFactor.
void PressAKeyLater(int milliseconds, bool* seenRunning, float* warp = nullptr) {
  QTimer::singleShot(milliseconds, [seenRunning, warp] {
    FrmShow* w = ShowWindow();
    if (!w) return PressAKeyLater(100, seenRunning, warp);
    *seenRunning = ShowStarted(w) && QGuiApplication::overrideCursor() &&
                   QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor;
    if (warp && w->Run() && w->Run()->LeadEngine()) *warp = w->Run()->LeadEngine()->WarpFactor;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(w, &key);
  });
}

TEST(ShowRunsTest, EveryRunStartsFreshAndLeavesNoSurfaceGrabOrHiddenCursor) {
  test::TempDir home;
  ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);  // no password set here
  LoadSettings(TheProgram().settings, home.file("orbelune.ini"));
  test::XClient other;
  for (int run = 0; run < 3; ++run) {
    bool seenRunning = false;
    float warp = 0.0f;
    PressAKeyLater(1500, &seenRunning, &warp);
    StartShow();
    EXPECT_TRUE(seenRunning) << "run " << run << ": not started, or the cursor showed";
    // The warp ramp has gone all the way: frames were drawn in this run.
    EXPECT_FLOAT_EQ(warp, 0.8192f) << run;
    EXPECT_EQ(LiveGdiObjects(), 0) << run;
    EXPECT_GT(CursorCount(), 5) << run;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << run;
    EXPECT_EQ(FindWindowA("Orbelune"), 0u) << run;
    EXPECT_TRUE(other.GrabKeyboard()) << run;
    other.UngrabKeyboard();
  }
  ::unsetenv("XDG_CONFIG_HOME");
}

// Answers the password dialog once it is open, first wrongly, then rightly.
void AnswerPasswordDialog(std::vector<std::string> answers, int* dialogs) {
  QTimer::singleShot(100, [answers, dialogs]() mutable {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    auto* field = dialog ? dialog->findChild<QLineEdit*>() : nullptr;
    if (!field || !field->isEnabled()) return AnswerPasswordDialog(answers, dialogs);
    ++*dialogs;
    field->setText(QString::fromStdString(answers.front()));
    dialog->accept();
    answers.erase(answers.begin());
    if (!answers.empty()) AnswerPasswordDialog(answers, dialogs);
  });
}

// The password "sesame", required, in a configuration of the test's own.
void RequirePassword(const test::TempDir& home) {
  ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
  const auto hash = HashPassword("sesame");
  ASSERT_TRUE(hash.has_value());
  ASSERT_FALSE(StorePasswordState(RegistryFilePath(), hash, true).has_value());
  LoadSettings(TheProgram().settings, home.file("orbelune.ini"));
}

// After a run: no surface, no window, no grab, the cursor shown.
void ExpectNothingLeftBehind(test::XClient& other, int run) {
  EXPECT_EQ(LiveGdiObjects(), 0) << run;
  EXPECT_GT(CursorCount(), 5) << run;
  EXPECT_EQ(FindWindowA("Orbelune"), 0u) << run;
  EXPECT_TRUE(other.GrabKeyboard()) << run << ": the grab was left behind";
  other.UngrabKeyboard();
}

TEST(ShowRunsTest, AProtectedRunHoldsTheKeyboardAndLetsGoWhenTheRightPasswordEndsIt) {
  test::TempDir home;
  RequirePassword(home);
  test::XClient other;
  bool grabbedDuringRun = false;
  for (int run = 0; run < 2; ++run) {
    bool seenRunning = false;
    int dialogs = 0;
    QTimer::singleShot(1200, [&] { grabbedDuringRun = !other.GrabKeyboard(); });
    PressAKeyLater(1500, &seenRunning);
    AnswerPasswordDialog({"wrong", "sesame"}, &dialogs);
    // The wrong answer only asks again once another key comes.
    QTimer::singleShot(4500, [&] { PressAKeyLater(0, &seenRunning); });
    StartShow();
    EXPECT_TRUE(seenRunning) << run;
    EXPECT_TRUE(grabbedDuringRun) << run;
    EXPECT_EQ(dialogs, 2) << run;
    ExpectNothingLeftBehind(other, run);
  }
  ::unsetenv("XDG_CONFIG_HOME");
}

// Destroys the show window's native window, as another program can, once the
// run has started.
void DestroyShowWindowLater(test::XClient& other, bool* destroyed) {
  QTimer::singleShot(100, [&other, destroyed] {
    FrmShow* w = ShowWindow();
    if (!ShowStarted(w)) return DestroyShowWindowLater(other, destroyed);
    xcb_destroy_window(other.get(), static_cast<xcb_window_t>(w->winId()));
    other.Sync();
    *destroyed = true;
  });
}

TEST(ShowRunsTest, AProtectedRunWhoseWindowIsDestroyedEndsAndLeavesNothingBehind) {
  test::TempDir home;
  RequirePassword(home);
  test::XClient other;
  bool destroyed = false;
  DestroyShowWindowLater(other, &destroyed);
  // Should the run not end by itself, it is ended with the password rather
  // than left waiting.
  int dialogs = 0;
  bool seenRunning = false;
  QObject thisTest;
  QTimer::singleShot(15000, &thisTest, [&] {
    ADD_FAILURE() << "the run goes on without its window";
    PressAKeyLater(0, &seenRunning);
    AnswerPasswordDialog({"sesame"}, &dialogs);
  });
  StartShow();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ExpectNothingLeftBehind(other, 0);
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace orbelune
