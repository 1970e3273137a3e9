#include "platform/qt/change_password_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/posix/password_change.h"
#include "platform/posix/password_store.h"
#include "platform/qt/password_widgets.h"

namespace orbelune {
namespace {

QString NoteFor(const PasswordState& state) {
  switch (state.status) {
    case PasswordStatus::Unreadable:
      return QString::fromStdString("The password store cannot be read (" + state.problem +
                                    "), so the password cannot be changed.");
    case PasswordStatus::Damaged:
      return "The stored password is damaged. Type a new one.";
    case PasswordStatus::TooCostly:
      return "The stored password would take far too long to check. Type a new one.";
    case PasswordStatus::Set:
      return "Leave the new password empty to keep the current one.";
    case PasswordStatus::NotSet:
      break;
  }
  return {};
}

QLabel* NewNote(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName("note");
  label->setWordWrap(true);
  label->setVisible(!text.isEmpty());
  return label;
}

}  // namespace

ChangePasswordDialog::ChangePasswordDialog(std::string storePath, QWidget* parent)
    : QDialog(parent), storePath_(std::move(storePath)) {
  setObjectName("changePasswordDialog");
  setWindowTitle("Orbelune: Change Password");
  const PasswordState state = ReadPasswordState(storePath_);
  // With no password yet, someone who opens this dialog wants one.
  const bool required = state.status == PasswordStatus::NotSet ? true : state.required;
  BuildForm(state.status == PasswordStatus::Set, required, NoteFor(state));
  if (state.status == PasswordStatus::Unreadable) {
    for (QWidget* w : {static_cast<QWidget*>(newPassword_), static_cast<QWidget*>(confirmation_),
                       static_cast<QWidget*>(require_)})
      w->setEnabled(false);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
  }
}

void ChangePasswordDialog::BuildForm(bool askCurrent, bool required, const QString& note) {
  auto* intro = new QLabel(
      "Orbelune can ask for a password before it ends the show, so that nobody else can "
      "use the computer while you are away.",
      this);
  intro->setWordWrap(true);

  auto* form = new QFormLayout;
  if (askCurrent) {
    current_ = NewPasswordField("currentPassword", this);
    form->addRow("&Current password:", current_);
  }
  newPassword_ = NewPasswordField("newPassword", this);
  confirmation_ = NewPasswordField("confirmPassword", this);
  form->addRow("&New password:", newPassword_);
  form->addRow("Con&firm new password:", confirmation_);

  require_ = new QCheckBox("&Require the password to end the show", this);
  require_->setObjectName("requirePassword");
  require_->setChecked(required);
  message_ = NewMessageLabel(this);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->setObjectName("buttons");
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(NewNote(note, this));
  layout->addWidget(require_);
  layout->addWidget(message_);
  layout->addSpacing(6);
  layout->addWidget(buttons_);
  intro->setFixedWidth(form->sizeHint().width());
  (current_ ? current_ : newPassword_)->setFocus();
}

void ChangePasswordDialog::accept() {
  QByteArray current = current_ ? TakePassword(*current_) : QByteArray();
  QByteArray newPassword = TakePassword(*newPassword_);
  QByteArray confirmation = TakePassword(*confirmation_);
  QApplication::setOverrideCursor(Qt::WaitCursor);  // hashing takes a moment
  const ChangeOutcome outcome = ChangeScreenSaverPassword(
      storePath_, {View(current), View(newPassword), View(confirmation), require_->isChecked()});
  QApplication::restoreOverrideCursor();
  for (QByteArray* bytes : {&current, &newPassword, &confirmation}) WipeBytes(*bytes);

  if (outcome.done) {
    QDialog::accept();
    return;
  }
  ShowMessage(*message_, QString::fromStdString(outcome.message));
  if (outcome.retry == ChangeField::Current && current_) current_->setFocus();
  if (outcome.retry == ChangeField::NewPassword) newPassword_->setFocus();
}

}  // namespace orbelune
