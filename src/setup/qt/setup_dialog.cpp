#include "setup/qt/setup_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "core/convert.h"
#include "core/error_trap.h"
#include "platform/message_box.h"
#include "platform/pointer.h"
#include "platform/qt/keyboard_return.h"
#include "platform/toolkit.h"
#include "settings/settings_file.h"
#include "setup/program_end.h"
#include "setup/qt/sample_box.h"
#include "setup/qt/setup_widgets.h"
#include "startup/center_form.h"
#include "startup/main_procedure.h"
#include "startup/program.h"

namespace orbelune {

SetupDialog::SetupDialog(QWidget* parent) : QDialog(parent) {
  BuildControls();
  WireHandlers();
}

SetupDialog::~SetupDialog() {
  // Children going away move the focus; nothing of this dialog may answer then.
  disconnect(focusConnection_);
}

Settings& SetupDialog::settings() const { return TheProgram().settings; }

void SetupDialog::WireHandlers() {
  // Every control of the enumeration, Picture1 to VScroll2.
  for (int i = 0; i <= static_cast<int>(SetupControl::VScroll2); ++i) {
    const auto control = static_cast<SetupControl>(i);
    QWidget* widget = WidgetOf(control);
    controlOf_.insert(widget, control);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }

  for (int i = 0; i < 4; ++i)
    connect(command1_[i], &QPushButton::clicked, this, [this, i] { OnCommand(i); });

  for (NumberField* field : {&pics_, &ratio_}) {
    field->bar->onNumberChanged = [this, field](int number) { OnBarChanged(*field, number); };
    connect(field->box, &QLineEdit::textChanged, this,
            [field](const QString& text) { field->textCopy = text.toStdString(); });
  }
  connect(text2_, &QLineEdit::textChanged, this,
          [this](const QString& text) { speedTextCopy_ = text.toStdString(); });
  connect(text3_, &QLineEdit::textChanged, this, [this](const QString& text) {
    settings().UserText = text.toStdString();
    RepaintSample();
  });
  connect(chkShad_, &QCheckBox::toggled, this, [this](bool checked) {
    settings().ShadEnabl = checked ? -1 : 0;
    RepaintSample();
  });
  connect(chkStarfield_, &QCheckBox::toggled, this, &SetupDialog::OnStarfieldClicked);
  connect(chkStarColor_, &QCheckBox::toggled, this,
          [this](bool checked) { settings().StarColor = checked ? -1 : 0; });
  connect(cmdFont_, &QPushButton::clicked, this, [this] {
    if (SettleOwedValidation()) ChooseFont();
  });
  connect(cmdColor_, &QPushButton::clicked, this, [this] {
    if (SettleOwedValidation()) ChooseColour();
  });

  track_->onPress = [this](QPointF p) { OnTrackPressed(p); };
  thumb_->onDragMove = [this](QPoint global) { OnThumbDragged(global); };
  thumb_->onKey = [this](QKeyEvent* e) { return OnThumbKey(e); };
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this, &SetupDialog::OnFocusChanged);
}

void SetupDialog::Load() {
  const ErrorTrap quietly = ErrorTrap::Silent();
  Settings& s = settings();
  quietly([&] { CenterForm(*this); });
  quietly([] { YieldToWindowSystem(); });
  quietly([&] { InitSlider(); });
  for (NumberField* field : {&pics_, &ratio_}) {
    quietly([&] { field->box->setText(QString::fromStdString(DecimalText(s.*field->setting))); });
    quietly([&] { SetBar(*field, s.*field->setting); });
  }
  quietly([&] { chkShad_->setChecked(s.ShadEnabl != 0); });
  quietly([&] {
    chkStarfield_->setChecked(s.StarEnabl != 0);
    EnableStarRatio(s.StarEnabl != 0);
  });
  quietly([&] { chkStarColor_->setChecked(s.StarColor != 0); });
  quietly([&] { text3_->setText(QString::fromStdString(s.UserText)); });
}

void SetupDialog::Activate() {
  for (QLineEdit* box : {text1_, text2_, text3_, text4_}) box->setVisible(true);
  // The first time, the focus goes to the first control of the focus order,
  // which was still hidden while the window was being shown.
  if (!activatedOnce_) {
    activatedOnce_ = true;
    text3_->setFocus(Qt::TabFocusReason);
  }
  SetScreenPointer(PointerShape::Default);
}

bool SetupDialog::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::WindowActivate) Activate();
  return handled;
}

bool SetupDialog::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
      ShowStatus(watched, StatusEvent::MouseMove);
      break;
    case QEvent::FocusIn:
      ShowStatus(watched, StatusEvent::Focus);
      [[fallthrough]];
    case QEvent::FocusOut:
      if (auto* box = qobject_cast<QLineEdit*>(watched))
        OnBoxFocus(box, event->type() == QEvent::FocusIn);
      else if (watched == pics_.bar || watched == ratio_.bar)
        SetBoxBackground(FieldOf(watched)->box,
                         event->type() == QEvent::FocusIn ? 0x00FFFFC0u : 0x00FFFFFFu);
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void SetupDialog::ShowStatus(QObject* control, StatusEvent event) {
  const auto found = controlOf_.constFind(control);
  if (found == controlOf_.constEnd()) return;
  // A disabled control takes neither the pointer nor the focus.
  if (!static_cast<QWidget*>(control)->isEnabled()) return;
  if (const auto text = StatusLineText(*found, event))
    statusLine_->setText(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
}

void SetupDialog::OnCommand(int index) {
  if (index == kCancel) EndProgramAtOnce();
  // A number box left holding a rejected text keeps the dialog as it is.
  if (!SettleOwedValidation()) return;
  switch (index) {
    case kOk:
      if (const auto failure = SaveSettings(settings(), TheProgram().SettingsPath)) {
        MsgBox(SaveFailureMessage(*failure), MB_ICONEXCLAMATION, kProgramTitle);
        return;  // the user may try again, or leave with Cancel
      }
      done(QDialog::Accepted);
      break;
    case kPreview: {
      // The dialog waits behind the show and takes no input meanwhile; then it
      // is active again with the focus where it was.
      const QPointer<QWidget> focused = focusWidget();
      setEnabled(false);
      StartShow();
      setEnabled(true);
      ReturnKeyboardTo(this);
      Activate();
      if (focused) {
        checks_.Refocusing(true);
        focused->setFocus(Qt::OtherFocusReason);
        checks_.Refocusing(false);
      }
      break;
    }
    case kAbout:
      TheProgram().AboutFromSetup = true;
      OpenAboutBox();
      break;
    default:
      break;
  }
}

void SetupDialog::closeEvent(QCloseEvent* event) {
  // The close box closes without saving; nothing is checked any more.
  checks_.Forget();
  event->accept();
  done(QDialog::Rejected);
}

void SetupDialog::reject() { OnCommand(kCancel); }

void SetupDialog::keyPressEvent(QKeyEvent* event) {
  // Window-level shortcuts for keys that no control has used, and only while
  // the focus is not in a box where the letter would be typed.
  const bool plain = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
  if (plain && !qobject_cast<QLineEdit*>(focusWidget())) {
    switch (event->key()) {
      case Qt::Key_W:
        text2_->setFocus(Qt::ShortcutFocusReason);
        return;
      case Qt::Key_D:
        text1_->setFocus(Qt::ShortcutFocusReason);
        return;
      case Qt::Key_P:
        OnCommand(kPreview);
        return;
      default:
        break;
    }
  }
  QDialog::keyPressEvent(event);
}

void SetupDialog::OnStarfieldClicked(bool checked) {
  settings().StarEnabl = checked ? -1 : 0;
  EnableStarRatio(checked);
}

void SetupDialog::EnableStarRatio(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(chkStarColor_), static_cast<QWidget*>(text4_),
                     static_cast<QWidget*>(ratio_.bar), static_cast<QWidget*>(ratioLabel_)})
    w->setEnabled(enabled);
}

void SetupDialog::RepaintSample() { picture1_->Refresh(); }

}  // namespace orbelune
