// The screen-saver password services of this platform: our own dialogs over
// the password store in the registry file.
#include "platform/password.h"

#include <QApplication>

#include "platform/linux/own_window_watch.h"
#include "platform/lock_password.h"
#include "platform/posix/password_store.h"
#include "platform/posix/registry_store.h"
#include "platform/qt/change_password_dialog.h"
#include "platform/qt/dialog_owner.h"
#include "platform/qt/verify_password_dialog.h"
#include "platform/registry.h"
#include "platform/screen_saver_window.h"

namespace orbelune {
namespace {

constexpr int kBadProvider = 1204;  // ERROR_BAD_PROVIDER
constexpr int kCancelled = 1223;    // ERROR_CANCELLED

// The pointer stays an arrow over the dialog whatever the show has set for
// the screen; the show's own pointer comes back when the dialog closes.
struct ArrowPointer {
  ArrowPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~ArrowPointer() { QApplication::restoreOverrideCursor(); }
};

// A password dialog that another program takes off the screen can no longer
// be answered: that is a refusal, and the show goes on. Its owner, the show
// window, is made again by the show when another program destroys it, and the
// dialog stays above the new one.
class RefusedWhenTakenAway {
 public:
  explicit RefusedWhenTakenAway(QDialog& dialog)
      : self_(static_cast<HWND>(dialog.winId()), [&dialog](OwnWindowWatch::Act) { Refuse(dialog); }) {}

 private:
  // Not once the dialog has closed by itself: its own hiding is told as well.
  static void Refuse(QDialog& dialog) {
    if (dialog.isVisible()) dialog.reject();
  }

  OwnWindowWatch self_;
};

// The password as it stood when the show locked the screen.
struct LockPassword {
  std::optional<PasswordState> atStart;
};

LockPassword& TheLockPassword() {
  static LockPassword password;
  return password;
}

}  // namespace

PasswordState PasswordToCheck() {
  PasswordState now = ReadPasswordState(RegistryFilePath());
  const auto& atStart = TheLockPassword().atStart;
  if (!CanCheckPassword(now) && atStart && CanCheckPassword(*atStart))
    return *atStart;
  return now;
}

ScreenLock PrepareScreenLock(bool asked) {
  PasswordState state = ReadPasswordState(RegistryFilePath());
  ScreenLock lock{asked || state.required, std::nullopt};
  if (state.status == PasswordStatus::Unreadable || (lock.required && !CanCheckPassword(state)))
    lock.problem = CannotCheckReason(state);
  TheLockPassword().atStart = std::move(state);
  return lock;
}

int PwdChangePasswordA(std::string_view provider, HWND parent, int, int) {
  if (!SameRegistryName(provider, "SCRSAVE")) return kBadProvider;
  if (!qApp) return kCancelled;
  const DialogOwner owner(parent);
  ChangePasswordDialog dialog(RegistryFilePath(), owner.widget());
  owner.Attach(dialog);
  const ArrowPointer arrow;
  return dialog.exec() == QDialog::Accepted ? 0 : kCancelled;
}

int VerifyScreenSavePwd(HWND owner) {
  if (!qApp) return 0;
  const DialogOwner dialogOwner(owner);
  VerifyPasswordDialog dialog(PasswordToCheck(), dialogOwner.widget());
  dialogOwner.Attach(dialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  // Over a show that holds the screen no window manager stacks it: the show
  // keeps itself on top, with this dialog above it.
  if (ScreenSaverRunning()) dialog.setWindowFlag(Qt::X11BypassWindowManagerHint);
  dialog.CentreOnScreen();
  const ArrowPointer arrow;
  const RefusedWhenTakenAway refused(dialog);
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

}  // namespace orbelune
