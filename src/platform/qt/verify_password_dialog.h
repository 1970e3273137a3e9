#pragma once
// The password dialog that stands between a protected show and its end. It
// is accepted only when the typed password matches the stored hash. A wrong
// password is held on screen for a moment before the dialog gives up, longer
// after several in a row. When the password cannot be checked at all, the
// dialog says why and can only be closed, which counts as a refusal.
// The check runs off the toolkit's thread: meanwhile the dialog stays drawn,
// says that it is checking, and takes no other password or close.
#include <QDialog>
#include <optional>

#include "platform/posix/background_task.h"
#include "platform/posix/password_store.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace orbelune {

class VerifyPasswordDialog : public QDialog {
  Q_OBJECT
 public:
  explicit VerifyPasswordDialog(PasswordState state, QWidget* parent = nullptr);

  void accept() override;
  void reject() override;
  // Places the dialog in the middle of the primary screen.
  void CentreOnScreen();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildPrompt();
  void BuildCannotCheck();
  void TakeVerdict();
  void HoldRefusal();

  PasswordState state_;
  std::optional<BackgroundTask<PasswordVerdict>> check_;
  QTimer* poll_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLabel* message_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  bool holding_ = false;
};

}  // namespace orbelune
