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

// A number box is checked when the focus leaves it for another control of the
// dialog. Cancel checks nothing (it ends the program anyway): a box left for
// Cancel is checked when the focus next lands elsewhere, or when a button acts.
// Focus that goes to another window (a message box, the show, the About box)
// checks nothing either: the box still has the dialog's focus.
void SetupDialog::OnFocusChanged(QWidget* old, QWidget* now) {
  if (!now || now->window() != this) return;
  if (old && old->window() == this && (old == text1_ || old == text2_ || old == text4_) &&
      !refocusing_)
    owed_ = static_cast<QLineEdit*>(old);
  if (now == command1_[kCancel]) return;
  SettleOwedValidation(false);
}

bool SetupDialog::SettleOwedValidation(bool includingFocusedBox) {
  // A box that still has the focus when a button acts (Enter pressed in it
  // clicks OK) is checked first as well, so that what was typed is not lost.
  QWidget* focused = focusWidget();
  if (includingFocusedBox && !owed_ &&
      (focused == text1_ || focused == text2_ || focused == text4_))
    owed_ = static_cast<QLineEdit*>(focused);
  if (QLineEdit* box = owed_) {
    owed_ = nullptr;
    LeaveBox(box);
  }
  return rejected_ == nullptr;
}

void SetupDialog::LeaveBox(QLineEdit* box) {
  if (box == text2_) {
    LeaveSpeedBox();
    return;
  }
  NumberField& field = *FieldOf(box);
  if (const auto number = AcceptedNumber(*field.rule, field.textCopy)) {
    settings().*field.setting = *number;
    SetBar(field, *number);
  } else {
    Reject(box, field.rule->rejection);
  }
}

void SetupDialog::Reject(QLineEdit* box, std::string_view message) {
  if (rejected_) return;  // one message at a time
  rejected_ = box;
  rejection_ = message;
  QTimer::singleShot(0, this, [this] { ShowRejectionWhenReleased(); });
}

void SetupDialog::ShowRejectionWhenReleased() {
  if (!rejected_ || !isVisible()) {
    rejected_ = nullptr;
    return;
  }
  // The press that moved the focus is finished first, so that the button it
  // went to is not left half pressed under the message box.
  if (QApplication::mouseButtons() != Qt::NoButton) {
    QTimer::singleShot(20, this, [this] { ShowRejectionWhenReleased(); });
    return;
  }
  MsgBox(rejection_, MB_OK, kProgramTitle);
  RestoreRejectedBox();
}

void SetupDialog::RestoreRejectedBox() {
  QLineEdit* box = rejected_;
  if (!box || !isVisible()) {
    rejected_ = nullptr;
    return;
  }
  if (box == text2_) {
    box->setText(Decimal(settings().Playspeed));
  } else {
    NumberField& field = *FieldOf(box);
    box->setText(Decimal(settings().*field.setting));
    SetBar(field, settings().*field.setting);
  }
  // Giving the focus back checks nothing, so two boxes that hold rejected
  // numbers cannot send the focus back and forth between them.
  owed_ = nullptr;
  refocusing_ = true;
  activateWindow();
  box->setFocus(Qt::OtherFocusReason);
  refocusing_ = false;
  rejected_ = nullptr;
}

}  // namespace orbelune
