/*
 * Asks for a password, has it checked in the background and closes as accepted on a match or
 * rejected otherwise. The constructor builds one of two layouts, and the one that cannot check
 * leaves password_ null, so accept does nothing there. Otherwise accept starts the check and the
 * poll timer, TakeVerdict picks up the result, and a failure passes through HoldRefusal before the
 * dialog closes. While check_ is set or holding_ is true, accept and reject both return without
 * effect, so a close is turned away until the verdict is dealt with.
 */
#include "platform/qt/verify_password_dialog.h"

#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/posix/password_tries.h"
#include "platform/posix/secret_text.h"
#include "platform/qt/password_widgets.h"

namespace orbelune {
namespace {

QLabel* NewIcon(QStyle::StandardPixmap kind, QWidget* parent) {
  auto* icon = new QLabel(parent);
  const int size = parent->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, parent);
  icon->setPixmap(parent->style()->standardIcon(kind, nullptr, parent).pixmap(size, size));
  icon->setAlignment(Qt::AlignTop);
  return icon;
}

}  // namespace

VerifyPasswordDialog::VerifyPasswordDialog(PasswordState state, QWidget* parent)
    : QDialog(parent), state_(std::move(state)) {
  setObjectName("verifyPasswordDialog");
  setWindowTitle("Orbelune: Password");
  // Without a cursor of its own the dialog would take its parent's, and the show hides the
  // pointer.
  setCursor(Qt::ArrowCursor);
  if (CanCheckPassword(state_))
    BuildPrompt();
  else
    BuildCannotCheck();
}

void VerifyPasswordDialog::BuildPrompt() {
  auto* prompt = new QLabel(state_.loginPassword ? "Type your login password to end the show."
                                                 : "Type the screen-saver password to end the show.",
                            this);
  prompt->setObjectName("prompt");
  auto* label = new QLabel("&Password:", this);
  password_ = NewPasswordField("password", this);
  // Over a locked show this dialog is the only window that may open: the
  // field has no menu (a menu would also take the keyboard from the show).
  password_->setContextMenuPolicy(Qt::NoContextMenu);
  label->setBuddy(password_);
  message_ = NewMessageLabel(this);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->setObjectName("buttons");
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Often enough that the end follows the check at once to the eye.
  poll_ = new QTimer(this);
  poll_->setInterval(15);
  connect(poll_, &QTimer::timeout, this, &VerifyPasswordDialog::TakeVerdict);

  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(password_, 1);
  auto* text = new QVBoxLayout;
  text->addWidget(prompt);
  text->addLayout(field);
  text->addWidget(message_);
  auto* top = new QHBoxLayout;
  top->addWidget(NewIcon(QStyle::SP_MessageBoxQuestion, this));
  top->addLayout(text, 1);
  auto* layout = new QVBoxLayout(this);
  // Keeps the window at the layout's size hint, so it follows a change of message text and the
  // user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(top);
  layout->addWidget(buttons_);
  password_->setFocus();
}

void VerifyPasswordDialog::BuildCannotCheck() {
  auto* headline = new QLabel("Orbelune cannot check the screen-saver password.", this);
  QFont bold = headline->font();
  bold.setBold(true);
  headline->setFont(bold);
  auto* text = new QLabel(
      QString::fromStdString(CannotCheckReason(state_) + " The show goes on."), this);
  text->setObjectName("message");
  text->setWordWrap(true);
  // A wrapped label needs a known width before its height can be settled; this one is 52 average
  // characters wide.
  text->setFixedWidth(text->fontMetrics().averageCharWidth() * 52);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons_->setObjectName("buttons");
  buttons_->button(QDialogButtonBox::Close)->setDefault(true);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* words = new QVBoxLayout;
  words->addWidget(headline);
  words->addWidget(text);
  auto* top = new QHBoxLayout;
  top->addWidget(NewIcon(QStyle::SP_MessageBoxWarning, this));
  top->addLayout(words, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(top);
  layout->addWidget(buttons_);
}

void VerifyPasswordDialog::CentreOnScreen() {
  // Settles the size first, since the centring uses it: 400 by 200 on a 1920 by 1080 screen at the
  // origin lands at 760, 440.
  adjustSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame({0, 0}, size());
  frame.moveCenter(screen->geometry().center());
  move(frame.topLeft());
}

void VerifyPasswordDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The show hides the pointer; put it where the user needs it.
  if (!frameGeometry().contains(QCursor::pos())) QCursor::setPos(frameGeometry().center());
  activateWindow();
  raise();
}

void VerifyPasswordDialog::accept() {
  if (holding_ || check_ || !password_) return;
  QByteArray typed = TakePassword(*password_);
  SecretText secret(View(typed));
  WipeBytes(typed);
  // The task gets its own copy of the state and takes over the secret, so it reads no member of
  // the dialog while it runs.
  check_.emplace([state = state_, secret = std::move(secret)] { return CheckPassword(state, secret.view()); });
  ShowMessage(*message_, "Checking the password…");
  password_->setEnabled(false);
  buttons_->setEnabled(false);
  poll_->start();
}

void VerifyPasswordDialog::TakeVerdict() {
  const std::optional<PasswordVerdict> verdict = check_ ? check_->Poll() : std::nullopt;
  if (!verdict) return;
  poll_->stop();
  check_.reset();
  if (*verdict == PasswordVerdict::Match) {
    ThePasswordTries().failuresInARow = 0;
    // The base class is called directly because the override would take the field's text and start
    // another check.
    QDialog::accept();
    return;
  }
  HoldRefusal();
}

// Escape and the window's close button arrive here too.
void VerifyPasswordDialog::reject() {
  if (!holding_ && !check_) QDialog::reject();
}

void VerifyPasswordDialog::HoldRefusal() {
  // Takes over from check_, which TakeVerdict has just reset, in keeping accept and reject out.
  holding_ = true;
  // Counted before the delay is chosen, so a first failure asks for the delay of 1.
  const auto delay = FailureDelay(++ThePasswordTries().failuresInARow);
  ShowMessage(*message_, "The password is not correct.");
  password_->setEnabled(false);
  buttons_->setEnabled(false);
  // With the dialog as its context, the call is dropped if the dialog is destroyed first.
  QTimer::singleShot(delay, this, [this] {
    holding_ = false;
    QDialog::reject();
  });
}

}  // namespace orbelune
