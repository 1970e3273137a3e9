#pragma once
// The change-password dialog of /a: the current password when one is set,
// the new one twice, and whether the show asks for it. A refused change says
// why inside the dialog and leaves the store as it was.
#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QDialogButtonBox;

namespace orbelune {

class ChangePasswordDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ChangePasswordDialog(std::string storePath, QWidget* parent = nullptr);

  void accept() override;

 private:
  void BuildForm(bool askCurrent, bool required, const QString& note);

  std::string storePath_;
  QLineEdit* current_ = nullptr;
  QLineEdit* newPassword_ = nullptr;
  QLineEdit* confirmation_ = nullptr;
  QCheckBox* require_ = nullptr;
  QLabel* message_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace orbelune
