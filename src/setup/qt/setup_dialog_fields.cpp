// The number boxes "# of Pics" and "Star Ratio" with their scroll bars, and
// when the dialog's number boxes are checked.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "core/convert.h"
#include "platform/message_box.h"
#include "settings/settings.h"
#include "setup/qt/setup_dialog.h"
#include "setup/qt/setup_widgets.h"
#include "setup/speed_slider.h"
#include "startup/program.h"

namespace orbelune {
namespace {

QColor FromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QString Decimal(std::int64_t number) { return QString::fromStdString(DecimalText(number)); }

}  // namespace

SetupDialog::NumberField* SetupDialog::FieldOf(QObject* widget) {
  for (NumberField* field : {&pics_, &ratio_})
    if (widget == field->box || widget == field->bar) return field;
  return nullptr;
}

void SetupDialog::OnBarChanged(NumberField& field, int number) {
  settings().*field.setting = static_cast<std::int16_t>(number);
  field.box->setText(Decimal(number));
}

void SetupDialog::SetBar(NumberField& field, int number) {
  // A number outside the bar's range (a hand-edited file) leaves the bar alone.
  if (FitsScrollBar(*field.rule, number)) field.bar->setNumber(number);
}

void SetupDialog::SetBoxBackground(QLineEdit* box, unsigned bgr) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, FromBgr(bgr));
  box->setPalette(p);
}

void SetupDialog::OnBoxFocus(QLineEdit* box, bool gained) {
  if (box == text3_) return;  // the message box keeps its colour
  if (gained) {
    box->selectAll();
    SetBoxBackground(box, 0x00FFFFC0);
  } else {
    SetBoxBackground(box, 0x00FFFFFF);
  }
}

std::optional<NumberBox> SetupDialog::BoxOf(const QWidget* widget) const {
  if (widget == text1_) return NumberBox::Pics;
  if (widget == text2_) return NumberBox::Speed;
  if (widget == text4_) return NumberBox::Ratio;
  return std::nullopt;
}

QLineEdit* SetupDialog::EditOf(NumberBox box) const {
  switch (box) {
    case NumberBox::Pics: return text1_;
    case NumberBox::Speed: return text2_;
    case NumberBox::Ratio: return text4_;
  }
  return nullptr;
}

// When boxes are checked is the rule of NumberBoxChecks. Focus that goes to
// another window (a message box, the show, the About box) is no move: the box
// still has the dialog's focus.
void SetupDialog::OnFocusChanged(QWidget* old, QWidget* now) {
  if (!now || now->window() != this) return;
  const std::optional<NumberBox> left =
      old && old->window() == this ? BoxOf(old) : std::nullopt;
  if (const auto box = checks_.FocusMoved(left, now == command1_[kCancel])) LeaveBox(*box);
}

bool SetupDialog::SettleOwedValidation() {
  if (const auto box = checks_.ButtonActs(BoxOf(focusWidget()))) LeaveBox(*box);
  return checks_.MayAct();
}

void SetupDialog::LeaveBox(NumberBox box) {
  if (box == NumberBox::Speed) {
    LeaveSpeedBox();
    return;
  }
  NumberField& field = *FieldOf(EditOf(box));
  if (const auto number = AcceptedNumber(*field.rule, field.textCopy)) {
    settings().*field.setting = *number;
    SetBar(field, *number);
  } else {
    Reject(box, field.rule->rejection);
  }
}

void SetupDialog::Reject(NumberBox box, std::string_view message) {
  if (checks_.Reject(box, message))
    QTimer::singleShot(0, this, [this] { ShowRejectionWhenReleased(); });
}

void SetupDialog::ShowRejectionWhenReleased() {
  if (!checks_.Rejected() || !isVisible()) {
    checks_.RejectionDone();
    return;
  }
  // The press that moved the focus is finished first, so that the button it
  // went to is not left half pressed under the message box.
  if (QApplication::mouseButtons() != Qt::NoButton) {
    QTimer::singleShot(20, this, [this] { ShowRejectionWhenReleased(); });
    return;
  }
  MsgBox(checks_.Rejection(), MB_OK, kProgramTitle);
  RestoreRejectedBox();
}

void SetupDialog::RestoreRejectedBox() {
  const std::optional<NumberBox> rejected = checks_.Rejected();
  checks_.RejectionDone();
  if (!rejected || !isVisible()) return;
  QLineEdit* box = EditOf(*rejected);
  if (*rejected == NumberBox::Speed) {
    box->setText(Decimal(settings().Playspeed));
  } else {
    NumberField& field = *FieldOf(box);
    box->setText(Decimal(settings().*field.setting));
    SetBar(field, settings().*field.setting);
  }
  checks_.Refocusing(true);
  activateWindow();
  box->setFocus(Qt::OtherFocusReason);
  checks_.Refocusing(false);
}

}  // namespace orbelune
