/*
 * Drives the change and verify dialogs inside the test process with synthetic key events, then
 * checks both what they show and what reaches the store. The tests work on a registry of their
 * own, seeded where needed through SetPassword or the registry calls, and read stored results back
 * from the file instead of trusting the dialog. The change dialog is mostly built directly and
 * shown without blocking, so a test can type and look at it in turn. Calls that block in a modal
 * dialog need their driver queued with WhenModal beforehand. Password checks finish later, so
 * outcomes are read after WaitForTheCheck or once the blocking call returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/password.h"
#include "platform/posix/password_change.h"
#include "platform/posix/password_store.h"
#include "platform/posix/password_tries.h"
#include "platform/qt/change_password_dialog.h"
#include "platform/registry.h"
#include "support/registry_fixture.h"

namespace orbelune {
namespace {

using test::ReadFile;
using test::ScopedRegistry;

// The all-lowercase spelling serves below as a wrong password, and the fragment "Quokka" is what
// the store file is searched for.
constexpr const char* kSecret = "Zebra-Quokka-7731";

// Null when the dialog has no such child, which the tests also use to show that a field is absent.
QLineEdit* Field(QWidget& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }

// A failed ASSERT leaves only this helper: the calling test goes on with the failure recorded.
void Type(QWidget& dialog, const char* field, const char* text) {
  QLineEdit* edit = Field(dialog, field);
  ASSERT_NE(edit, nullptr) << field;
  edit->setFocus();
  QTest::keyClicks(edit, text);
}

// Sends an empty current password, so it works only on a store that has no password yet; once one
// is set the change would be refused.
void SetPassword(const std::string& store, const char* password, bool require = true) {
  ASSERT_TRUE(ChangeScreenSaverPassword(store, {"", password, password, require}).done);
}

// Runs `drive` on the modal dialog once the call under test has opened it.
void WhenModal(std::function<void(QWidget&)> drive) {
  // A zero timer fires only when an event loop runs, here the one inside the blocking call, so
  // this must come before that call. The driver has to end the dialog or set off something that
  // does, or the call never returns.
  QTimer::singleShot(0, [drive = std::move(drive)] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    drive(*dialog);
  });
}

// An empty string stands for no label, a hidden one or a closed dialog, so a check for expected
// words fails in all three cases.
QString MessageOf(QWidget& dialog) {
  auto* label = dialog.findChild<QLabel*>("message");
  return label && label->isVisible() ? label->text() : QString();
}

// Checks run off the toolkit's thread: until the dialog has its answer.
void WaitForTheCheck(QWidget& dialog) {
  // The dialog must already show its "Checking" message on entry, otherwise the loop ends at once.
  // Waiting through qWait keeps the event loop running, which lets the answer arrive. Running out
  // of the 20 seconds is no failure in itself: the caller's expectations have to notice it.
  QElapsedTimer clock;
  clock.start();
  while (dialog.isVisible() && MessageOf(dialog).startsWith("Checking") && clock.elapsed() < 20000)
    QTest::qWait(5);
}

TEST(ChangePasswordDialogTest, NewPasswordTypedTwiceIsStoredAsAHash) {
  ScopedRegistry registry;
  ChangePasswordDialog dialog(registry.file());
  dialog.show();
  EXPECT_EQ(Field(dialog, "currentPassword"), nullptr);  // nothing set yet
  for (const char* name : {"newPassword", "confirmPassword"})
    EXPECT_EQ(Field(dialog, name)->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("requirePassword")->isChecked());
  Type(dialog, "newPassword", kSecret);
  Type(dialog, "confirmPassword", kSecret);
  QTest::keyClick(Field(dialog, "confirmPassword"), Qt::Key_Return);
  WaitForTheCheck(dialog);

  // A QDialog starts with the result Rejected, so this also fails when the check never finished.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const PasswordState state = ReadPasswordState(registry.file());
  EXPECT_TRUE(state.required);
  EXPECT_EQ(CheckPassword(state, kSecret), PasswordVerdict::Match);
  // Looks for a fragment, so that a partly stored password is found too.
  EXPECT_EQ(ReadFile(registry.file()).find("Quokka"), std::string::npos);
}

TEST(ChangePasswordDialogTest, WrongCurrentPasswordIsRefusedAndChangesNothing) {
  ScopedRegistry registry;
  SetPassword(registry.file(), kSecret);
  const std::string before = ReadFile(registry.file());
  ChangePasswordDialog dialog(registry.file());
  dialog.show();
  ASSERT_NE(Field(dialog, "currentPassword"), nullptr);
  Type(dialog, "currentPassword", "not it");
  Type(dialog, "newPassword", "Other-1");
  Type(dialog, "confirmPassword", "Other-1");
  // Turning the requirement off is a change as well; had it slipped through despite the wrong
  // password, the comparison of the file with its earlier bytes would show it.
  dialog.findChild<QCheckBox*>("requirePassword")->setChecked(false);
  dialog.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok)->click();
  WaitForTheCheck(dialog);

  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(MessageOf(dialog).contains("current password is not correct"));
  EXPECT_FALSE(MessageOf(dialog).contains("Other-1"));
  EXPECT_EQ(ReadFile(registry.file()), before);
  // After the refusal the user lands on the field to correct, and the new password has to be typed
  // again.
  EXPECT_EQ(dialog.focusWidget(), Field(dialog, "currentPassword"));
  EXPECT_TRUE(Field(dialog, "newPassword")->text().isEmpty());
}

TEST(ChangePasswordDialogTest, MismatchedNewPasswordsAreRefused) {
  ScopedRegistry registry;
  ChangePasswordDialog dialog(registry.file());
  dialog.show();
  Type(dialog, "newPassword", "one");
  Type(dialog, "confirmPassword", "two");
  // Accepting is only a request here: a plain QDialog::accept would have closed the dialog, while
  // a refusal leaves it visible.
  dialog.accept();
  WaitForTheCheck(dialog);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(MessageOf(dialog).contains("not the same"));
  EXPECT_EQ(ReadPasswordState(registry.file()).status, PasswordStatus::NotSet);
}

TEST(ChangePasswordDialogTest, TheLoginPasswordCanBeChosenInsteadOfOneOfItsOwn) {
  ScopedRegistry registry;
  ChangePasswordDialog dialog(registry.file());
  dialog.show();
  auto* own = dialog.findChild<QRadioButton*>("ownPassword");
  auto* login = dialog.findChild<QRadioButton*>("loginPassword");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(own->isChecked());  // as before there was a choice
  EXPECT_TRUE(Field(dialog, "newPassword")->isEnabled());
  login->click();
  EXPECT_FALSE(Field(dialog, "newPassword")->isEnabled());
  EXPECT_FALSE(Field(dialog, "confirmPassword")->isEnabled());
  // Which password counts and whether one is asked for are stored separately, so choosing the
  // login password must not switch the requirement on.
  dialog.findChild<QCheckBox*>("requirePassword")->setChecked(false);
  dialog.accept();
  WaitForTheCheck(dialog);

  EXPECT_EQ(dialog.result(), QDialog::Accepted) << MessageOf(dialog).toStdString();
  const PasswordState state = ReadPasswordState(registry.file());
  EXPECT_TRUE(state.loginPassword);
  EXPECT_FALSE(state.required);
  // Checks the raw text, which pins the value's name and type on disk and not just what
  // ReadPasswordState makes of them.
  EXPECT_NE(ReadFile(registry.file()).find("\"ScreenSaveUseLoginPassword\"=dword:00000001"), std::string::npos);
}

TEST(PwdChangePasswordTest, RunsTheDialogModallyWithoutAnOwnerForABogusHandle) {
  ScopedRegistry registry;
  WhenModal([](QWidget& dialog) {
    EXPECT_EQ(dialog.objectName(), "changePasswordDialog");
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    Type(dialog, "newPassword", kSecret);
    Type(dialog, "confirmPassword", kSecret);
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  // Zero means the password was changed, and the cancelled run below gives nonzero.
  // VerifyScreenSavePwd goes the other way, with nonzero for yes.
  EXPECT_EQ(PwdChangePasswordA("SCRSAVE", 0x7ffffff0u, 0, 0), 0);
  EXPECT_EQ(CheckPassword(ReadPasswordState(registry.file()), kSecret), PasswordVerdict::Match);

  WhenModal([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_NE(PwdChangePasswordA("SCRSAVE", 0, 0, 0), 0);
}

class VerifyTest : public ::testing::Test {
 protected:
  // The count of failures is shared by the whole process; without this reset, refusals from an
  // earlier test would lengthen the hold in a later one.
  void SetUp() override { ThePasswordTries() = {}; }
  ScopedRegistry registry;
};

TEST_F(VerifyTest, RightPasswordEndsTheDialogWithYes) {
  SetPassword(registry.file(), kSecret);
  QWidget show;
  show.setWindowTitle("Orbelune");
  show.show();
  WhenModal([&show](QWidget& dialog) {
    EXPECT_EQ(dialog.objectName(), "verifyPasswordDialog");
    EXPECT_EQ(dialog.parentWidget(), &show);  // owned by the window named
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Field(dialog, "password")->echoMode(), QLineEdit::Password);
    Type(dialog, "password", kSecret);
    QTest::keyClick(Field(dialog, "password"), Qt::Key_Return);
  });
  EXPECT_NE(VerifyScreenSavePwd(static_cast<HWND>(show.winId())), 0);
}

TEST_F(VerifyTest, WrongPasswordIsHeldThenRefused) {
  SetPassword(registry.file(), kSecret);
  // Only compared with null after the call, when the dialog itself may be gone.
  QWidget* seen = nullptr;
  WhenModal([&seen](QWidget& dialog) {
    seen = &dialog;
    Type(dialog, "password", "zebra-quokka-7731");
    QTest::keyClick(&dialog, Qt::Key_Return);
    WaitForTheCheck(dialog);
    EXPECT_TRUE(MessageOf(dialog).contains("not correct"));
    // Held: neither Esc nor Enter ends it early.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(Field(dialog, "password")->isEnabled());
  });
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(VerifyScreenSavePwd(0), 0);
  EXPECT_NE(seen, nullptr);
  // The first failure is held for 2000 ms, as FailureDelay(1) gives; the 100 ms less allow for
  // timer tolerance.
  EXPECT_GE(clock.elapsed(), 1900);
  // One refusal counts once: the Escape pressed during the hold adds nothing.
  EXPECT_EQ(ThePasswordTries().failuresInARow, 1);
}

// The key that asks for the check comes back at once: the prompt stays drawn
// and says that it checks, and takes neither more typing nor a close.
TEST_F(VerifyTest, TheCheckLeavesThePromptDrawnAndTakesNothingMeanwhile) {
  SetPassword(registry.file(), kSecret);
  bool seen = false;
  WhenModal([&seen](QWidget& dialog) {
    seen = true;
    Type(dialog, "password", kSecret);
    QTest::keyClick(Field(dialog, "password"), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(MessageOf(dialog).startsWith("Checking the password")) << MessageOf(dialog).toStdString();
    EXPECT_FALSE(Field(dialog, "password")->isEnabled());
    QTest::keyClicks(Field(dialog, "password"), "more");
    EXPECT_TRUE(Field(dialog, "password")->text().isEmpty());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
  });
  EXPECT_NE(VerifyScreenSavePwd(0), 0);  // the password typed first, checked to the end
  EXPECT_TRUE(seen);
}

TEST_F(VerifyTest, EscapeCancelsWithNo) {
  SetPassword(registry.file(), kSecret);
  WhenModal([](QWidget& dialog) {
    // The right password stands in the field but is not submitted, so the 0 comes from Escape and
    // not from a failed check.
    Type(dialog, "password", kSecret);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(VerifyScreenSavePwd(0), 0);
}

TEST_F(VerifyTest, NoStoredPasswordSaysSoAndRefuses) {
  // Passwords on, but no hash: nothing to check against.
  HKEY key = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", &key), ERROR_SUCCESS);
  // A REG_DWORD is stored with its low byte first, so these four bytes are the number 1.
  const std::uint8_t on[4] = {1, 0, 0, 0};
  ASSERT_EQ(RegSetValueExA(key, "ScreenSaveUsePassword", 0, REG_DWORD, on, 4), ERROR_SUCCESS);
  RegCloseKey(key);
  WhenModal([](QWidget& dialog) {
    EXPECT_EQ(Field(dialog, "password"), nullptr);  // no prompt for what cannot be checked
    EXPECT_TRUE(MessageOf(dialog).contains("No screen-saver password has been set"));
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  EXPECT_EQ(VerifyScreenSavePwd(0), 0);
}

TEST_F(VerifyTest, UnreadableStoreSaysSoAndRefuses) {
  std::filesystem::create_directories(registry.file());  // a folder cannot be read as the store
  WhenModal([](QWidget& dialog) {
    EXPECT_TRUE(MessageOf(dialog).contains("cannot be read"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  // A store that cannot be read counts as a refusal, not as having no password to ask for.
  EXPECT_EQ(VerifyScreenSavePwd(0), 0);
}

}  // namespace
}  // namespace orbelune
