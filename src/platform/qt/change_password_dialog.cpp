#include "platform/qt/change_password_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/posix/password_change.h"
#include "platform/posix/password_store.h"
#include "platform/posix/secret_text.h"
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
  // NoteFor gives an empty text for NotSet; a hidden label takes no room in the layout.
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
  const bool nothingYet = state.status == PasswordStatus::NotSet && !state.loginPassword;
  const bool required = nothingYet || state.required;
  const QString current = !CurrentPasswordAsked(state) ? QString()
                          : state.loginPassword       ? "&Current login password:"
                                                      : "&Current password:";
  BuildForm(current, required, NoteFor(state));
  (state.loginPassword ? loginPassword_ : ownPassword_)->setChecked(true);
  ShowChoice();
  if (state.status == PasswordStatus::Unreadable) {
    for (QWidget* w : {static_cast<QWidget*>(newPassword_), static_cast<QWidget*>(confirmation_),
                       static_cast<QWidget*>(require_), static_cast<QWidget*>(ownPassword_),
                       static_cast<QWidget*>(loginPassword_)})
      w->setEnabled(false);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
  }
  poll_ = new QTimer(this);
  poll_->setInterval(15);
  connect(poll_, &QTimer::timeout, this, &ChangePasswordDialog::TakeOutcome);
}

QLayout* ChangePasswordDialog::BuildChoice() {
  ownPassword_ = new QRadioButton("A password of &its own", this);
  ownPassword_->setObjectName("ownPassword");
  loginPassword_ = new QRadioButton("My &login password", this);
  loginPassword_->setObjectName("loginPassword");
  ownPassword_->setChecked(true);
  connect(loginPassword_, &QRadioButton::toggled, this, &ChangePasswordDialog::ShowChoice);
  auto* choice = new QVBoxLayout;
  choice->addWidget(new QLabel("The show ends with:", this));
  choice->addWidget(ownPassword_);
  choice->addWidget(loginPassword_);
  return choice;
}

// The new password is the show's own: typed only when that is the choice.
void ChangePasswordDialog::ShowChoice() {
  const bool own = ownPassword_->isChecked();
  newPassword_->setEnabled(own);
  confirmation_->setEnabled(own);
  if (!own) {
    newPassword_->clear();
    confirmation_->clear();
  }
}

void ChangePasswordDialog::BuildForm(const QString& currentLabel, bool required, const QString& note) {
  auto* intro = new QLabel(
      "Orbelune can ask for a password before it ends the show, so that nobody else can "
      "use the computer while you are away.",
      this);
  intro->setWordWrap(true);

  auto* form = new QFormLayout;
  if (!currentLabel.isEmpty()) {
    current_ = NewPasswordField("currentPassword", this);
    form->addRow(currentLabel, current_);
  }
  newPassword_ = NewPasswordField("newPassword", this);
  confirmation_ = NewPasswordField("confirmPassword", this);
  form->addRow("&New password:", newPassword_);
  form->addRow("Con&firm new password:", confirmation_);

  QLayout* choice = BuildChoice();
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
  layout->addLayout(choice);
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
  if (change_) return;
  QByteArray typed[3] = {current_ ? TakePassword(*current_) : QByteArray(), TakePassword(*newPassword_),
                         TakePassword(*confirmation_)};
  SecretText current(View(typed[0])), newPassword(View(typed[1])), confirmation(View(typed[2]));
  for (QByteArray& bytes : typed) WipeBytes(bytes);
  const bool require = require_->isChecked();
  const bool login = loginPassword_->isChecked();
  change_.emplace([path = storePath_, current = std::move(current), newPassword = std::move(newPassword),
                   confirmation = std::move(confirmation), require, login] {
    return ChangeScreenSaverPassword(
        path, {current.view(), newPassword.view(), confirmation.view(), require, login});
  });
  SetBusy(true);
  poll_->start();
}

void ChangePasswordDialog::reject() {
  if (!change_) QDialog::reject();
}

void ChangePasswordDialog::SetBusy(bool busy) {
  for (QWidget* w : {static_cast<QWidget*>(current_), static_cast<QWidget*>(require_),
                     static_cast<QWidget*>(ownPassword_), static_cast<QWidget*>(loginPassword_),
                     static_cast<QWidget*>(buttons_)})
    if (w) w->setEnabled(!busy);
  if (busy) {
    newPassword_->setEnabled(false);
    confirmation_->setEnabled(false);
    ShowMessage(*message_, "Checking the password…");
  } else {
    ShowChoice();
  }
}

void ChangePasswordDialog::TakeOutcome() {
  const std::optional<ChangeOutcome> outcome = change_ ? change_->Poll() : std::nullopt;
  if (!outcome) return;
  poll_->stop();
  change_.reset();
  SetBusy(false);
  if (outcome->done) {
    QDialog::accept();
    return;
  }
  ShowMessage(*message_, QString::fromStdString(outcome->message));
  if (outcome->retry == ChangeField::Current && current_) current_->setFocus();
  if (outcome->retry == ChangeField::NewPassword && newPassword_->isEnabled()) newPassword_->setFocus();
}

}  // namespace orbelune
