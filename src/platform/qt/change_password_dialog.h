#pragma once
// The change-password dialog of /a: the current password when one is in
// force, which password ends the show (one of its own, the default, or the
// user's login password), the new one twice, and whether the show asks for
// it. A refused change says why inside the dialog and leaves the store as it
// was. The change runs off the toolkit's thread, since checking the current
// password may take seconds; meanwhile the dialog says so and takes nothing.
#include <QDialog>
#include <optional>
#include <string>

#include "platform/posix/background_task.h"
#include "platform/posix/password_change.h"

class QCheckBox;
class QRadioButton;
class QTimer;
class QLabel;
class QLineEdit;
class QDialogButtonBox;

namespace orbelune {

class ChangePasswordDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ChangePasswordDialog(std::string storePath, QWidget* parent = nullptr);

  void accept() override;
  void reject() override;

 private:
  // No current password field when `currentLabel` is empty.
  void BuildForm(const QString& currentLabel, bool required, const QString& note);
  QLayout* BuildChoice();
  void ShowChoice();
  void SetBusy(bool busy);
  void TakeOutcome();

  std::string storePath_;
  QLineEdit* current_ = nullptr;
  QLineEdit* newPassword_ = nullptr;
  QLineEdit* confirmation_ = nullptr;
  QCheckBox* require_ = nullptr;
  QRadioButton* ownPassword_ = nullptr;
  QRadioButton* loginPassword_ = nullptr;
  std::optional<BackgroundTask<ChangeOutcome>> change_;
  QTimer* poll_ = nullptr;
  QLabel* message_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace orbelune
