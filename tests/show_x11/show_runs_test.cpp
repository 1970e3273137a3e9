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
#include "support/x_error_log.h"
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

// What another program that destroys the show window's native window sees
// and gets: the window made again, with a fresh flight, and never the
// keyboard meanwhile.
struct Destruction {
  xcb_window_t destroyed = 0;
  xcb_window_t newWindow = 0;
  bool madeAgain = false;
  bool flightSeen = false;
  bool freshFlight = false;  // the new window's flight starts its warp ramp anew
  bool keyboardTaken = false;
};

// Every 10 ms until the show window has a native window other than the
// destroyed one on the screen, for a second at most: another program's try
// for the keyboard, and a look at the show window.
void WatchTheRemaking(test::XClient& other, Destruction* d, int looksLeft) {
  QTimer::singleShot(10, [&other, d, looksLeft] {
    if (other.GrabKeyboard()) {
      d->keyboardTaken = true;
      other.UngrabKeyboard();
    }
    FrmShow* w = ShowWindow();
    const auto id = w ? static_cast<xcb_window_t>(w->internalWinId()) : 0;
    if (id && id != d->destroyed) d->newWindow = id;
    // The flight is judged once the new window has one: it is made anew
    // there, and events may come while it is.
    const Engine* engine = w && w->Run() ? w->Run()->LeadEngine() : nullptr;
    if (d->newWindow && engine && !d->flightSeen) {
      d->flightSeen = true;
      d->freshFlight = engine->WarpFactor < 0.8192f;
    }
    if (d->flightSeen && other.IsViewable(d->newWindow)) {
      d->madeAgain = true;
      return;
    }
    if (looksLeft > 0) WatchTheRemaking(other, d, looksLeft - 1);
  });
}

// Destroys the show window's native window, as another program can, once the
// run has flown a while (its warp ramp done).
void DestroyShowWindowLater(test::XClient& other, Destruction* d) {
  QTimer::singleShot(100, [&other, d] {
    FrmShow* w = ShowWindow();
    if (!ShowStarted(w) || !w->Run()->LeadEngine() || w->Run()->LeadEngine()->WarpFactor < 0.8192f)
      return DestroyShowWindowLater(other, d);
    d->destroyed = static_cast<xcb_window_t>(w->winId());
    xcb_destroy_window(other.get(), d->destroyed);
    other.Sync();
    WatchTheRemaking(other, d, 100);
  });
}

TEST(ShowRunsTest, AProtectedRunWhoseWindowIsDestroyedFliesOnInANewOneUntilThePasswordEndsIt) {
  test::TempDir home;
  RequirePassword(home);
  test::XClient other;
  test::XErrorLog errors;
  Destruction d;
  DestroyShowWindowLater(other, &d);
  // Once the window is made again, it flies on and holds the keyboard; then
  // a key and the password end it.
  bool seenRunning = false, heldAfter = false;
  int dialogs = 0;
  QObject thisTest;
  QTimer::singleShot(4000, &thisTest, [&] {
    heldAfter = !other.GrabKeyboard();
    if (!heldAfter) other.UngrabKeyboard();
    PressAKeyLater(0, &seenRunning);
    AnswerPasswordDialog({"sesame"}, &dialogs);
  });
  EXPECT_TRUE(StartShow());
  ASSERT_NE(d.destroyed, 0u);
  EXPECT_TRUE(d.madeAgain) << "no new window within a second";
  EXPECT_TRUE(d.freshFlight) << "the new window goes on with the old flight";
  EXPECT_FALSE(d.keyboardTaken) << "another program took the keyboard meanwhile";
  EXPECT_TRUE(seenRunning) << "the run did not go on in the new window";
  EXPECT_TRUE(heldAfter) << "the new window does not hold the keyboard";
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ExpectNothingLeftBehind(other, 0);
  EXPECT_TRUE(test::XErrorLog::Errors().isEmpty()) << test::XErrorLog::Errors().join("\n").toStdString();
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace orbelune
