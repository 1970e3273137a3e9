/*
 * Carries events and answers between the setup dialog's Qt widgets and SetupHandlers. Clicks,
 * edits, keys, pointer moves and focus changes become handler calls, mostly naming a SetupControl;
 * the handlers answer through the SetupForm overrides, which look up the widget and act on it.
 * widgets_ and controlOf_ hold the two directions of that lookup, and Name() fills both, so
 * controls must be built before they are wired. Positions are pixels on the Qt side and twips on
 * the handlers' side.
 */
#include "setup/qt/setup_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "about/qt/frm_about.h"
#include "platform/qt/center_form.h"
#include "platform/qt/keyboard_return.h"
#include "process/program.h"
#include "setup/qt/sample_box.h"
#include "setup/qt/setup_widgets.h"
#include "platform/qt/qt_colour.h"
#include "setup/speed_slider.h"

namespace orbelune {
namespace {

// The Windows virtual-key code of a key on the thumb; 0 for keys it ignores.
int ThumbVirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // The digit's distance from Key_0 is added to the base code: 7 on the keypad gives kVkNumpad0 +
  // 7, in the main row kVkDigit0 + 7.
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return (keypad ? kVkNumpad0 : kVkDigit0) + (key - Qt::Key_0);
  // Plus and minus count only from the keypad; those of the main row end at 0 and stay unused.
  if (keypad && key == Qt::Key_Plus) return kVkAdd;
  if (keypad && key == Qt::Key_Minus) return kVkSubtract;
  if (key == Qt::Key_Left) return kVkLeft;
  if (key == Qt::Key_Right) return kVkRight;
  return 0;
}

}  // namespace

SetupDialog::SetupDialog(QWidget* parent)
    : QDialog(parent), handlers_(*this, TheProgram().settings) {
  // Must come before WireHandlers(), which dereferences every entry of widgets_ as well as the
  // track, thumb and speed frame.
  BuildControls();
  WireHandlers();
}

SetupDialog::~SetupDialog() {
  // Children going away move the focus; nothing of this dialog may answer then.
  disconnect(focusConnection_);
}

void SetupDialog::Name(QWidget* widget, SetupControl name) {
  widget->setObjectName(QString::fromUtf8(NameOf(name).data(), qsizetype(NameOf(name).size())));
  widgets_[std::size_t(name)] = widget;
  controlOf_.insert(widget, name);
}

// Empty for a null pointer and for any widget that Name() has not registered, the dialog itself
// included.
std::optional<SetupControl> SetupDialog::ControlOf(const QObject* widget) const {
  const auto found = controlOf_.constFind(widget);
  if (found == controlOf_.constEnd()) return std::nullopt;
  return *found;
}

// Null when the control is not a text box; SetText() and WireHandlers() use that as their test.
QLineEdit* SetupDialog::BoxOf(SetupControl control) const {
  return qobject_cast<QLineEdit*>(WidgetOf(control));
}

void SetupDialog::WireHandlers() {
  for (QWidget* widget : widgets_) {
    // Without tracking, Qt sends move events only while a button is held, and PointerOver would
    // miss plain hovering.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }
  for (SetupControl c : AllSetupControls()) {
    // Command2 is left out, so a click on it never reaches Click(). The clicked signal is not
    // raised by setChecked(), so SetChecked() does not come back as a user's click.
    if (auto* button = qobject_cast<QAbstractButton*>(WidgetOf(c)); button && c != SetupControl::Command2)
      connect(button, &QAbstractButton::clicked, this, [this, c] { handlers_.Click(c); });
    // textEdited reports typing but not setText(), so text the handlers write through SetText()
    // does not return to them as a change.
    if (auto* box = BoxOf(c))
      connect(box, &QLineEdit::textEdited, this,
              [this, c](const QString& text) { handlers_.TextChanged(c, text.toStdString()); });
    // UpwardScrollBar declares no Q_OBJECT, which qobject_cast needs, hence the dynamic_cast.
    if (auto* bar = dynamic_cast<UpwardScrollBar*>(WidgetOf(c)))
      bar->onNumberChanged = [this, c](int number) { handlers_.BarChanged(c, number); };
  }
  // Pixels become twips here: at 15 twips per pixel, a press at x = 10 is reported as 150.
  track_->onPress = [this](QPointF p) { handlers_.TrackPressed(p.x() * twipsPerPixel_); };
  thumb_->onDragMove = [this](QPoint global) { OnThumbDragged(global); };
  thumb_->onKey = [this](QKeyEvent* e) {
    const int vk = ThumbVirtualKey(*e);
    return vk != 0 && handlers_.ThumbKey(vk);
  };
  // Makes the same call as Alt+W arriving through keyPressEvent(); true stands for Alt being held.
  speedFrame_->onMnemonic = [this] { handlers_.DialogKey('W', true); };
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this, &SetupDialog::OnFocusChanged);
}

void SetupDialog::OnThumbDragged(QPoint global) {
  // Only the track answers a drag; elsewhere the thumb stays where it is.
  const QPoint p = track_->mapFromGlobal(global);
  if (track_->rect().contains(p))
    handlers_.ThumbDraggedOver(p.x() * twipsPerPixel_, p.y() * twipsPerPixel_);
}

// Focus that goes to another window (a message box, the show, the About box)
// is no move: the control keeps the dialog's focus.
void SetupDialog::OnFocusChanged(QWidget* old, QWidget* now) {
  if (!now || now->window() != this) return;
  const std::optional<SetupControl> to = ControlOf(now);
  if (!to) return;
  // Focus coming from another window, or from an unregistered widget, is reported as having left
  // no control.
  handlers_.FocusMoved(old && old->window() == this ? ControlOf(old) : std::nullopt, *to);
}

bool SetupDialog::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // Sent on every activation, so also when the user returns from another window, and after QDialog
  // has processed the event.
  if (event->type() == QEvent::WindowActivate) handlers_.Activate();
  return handled;
}

bool SetupDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
    // Only observes: the event still goes on to the control. Enter catches a pointer that arrives
    // without moving further.
    if (const auto control = ControlOf(watched)) handlers_.PointerOver(*control);
  }
  return QDialog::eventFilter(watched, event);
}

void SetupDialog::closeEvent(QCloseEvent* event) {
  // QDialog::closeEvent() is not called because it would run reject(), and the close box would
  // then count as Cancel.
  event->accept();
  handlers_.CloseBox();
}

// QDialog::reject() is not called, so Esc closes the dialog only if the handlers answer the Cancel
// click with Close().
void SetupDialog::reject() { handlers_.Click(SetupControl::CommandCancel); }

void SetupDialog::keyPressEvent(QKeyEvent* event) {
  // Keys that no control has used; Ctrl and the system's keys are not ours.
  const auto modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const bool plain = modifiers == Qt::NoModifier;
  const int key = event->key();
  // Qt's letter codes equal the capital ASCII letters, so W arrives as 'W' with or without Shift.
  // A letter the handlers decline goes on to QDialog, as do Enter and Esc.
  if ((plain || modifiers == Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z &&
      handlers_.DialogKey(key, !plain))
    return;
  QDialog::keyPressEvent(event);
}

void SetupDialog::SetText(SetupControl control, const std::string& text) {
  const QString qtext = QString::fromStdString(text);
  if (auto* box = BoxOf(control)) {
    box->setText(qtext);
  } else if (auto* label = qobject_cast<QLabel*>(WidgetOf(control))) {
    label->setText(qtext);
  }
}

// The control must be a text box, as BoxOf() gives null for others.
void SetupDialog::SelectAllText(SetupControl box) { BoxOf(box)->selectAll(); }

void SetupDialog::SetBackColour(SetupControl box, std::uint32_t bgr) {
  QWidget* widget = WidgetOf(box);
  QPalette p = widget->palette();
  p.setColor(QPalette::Base, ToQColor(bgr));
  widget->setPalette(p);
}

bool SetupDialog::Checked(SetupControl box) const {
  // The cast is unchecked here and in SetChecked(): callers must name a check box.
  return static_cast<QCheckBox*>(WidgetOf(box))->isChecked();
}

void SetupDialog::SetChecked(SetupControl box, bool checked) {
  static_cast<QCheckBox*>(WidgetOf(box))->setChecked(checked);
}

int SetupDialog::BarNumber(SetupControl bar) const {
  return static_cast<UpwardScrollBar*>(WidgetOf(bar))->number();
}

void SetupDialog::SetBarNumber(SetupControl bar, int number) {
  auto* scrollBar = static_cast<UpwardScrollBar*>(WidgetOf(bar));
  // setValue() raises valueChanged even when called from code; unblocked, it would reach
  // BarChanged() as if the user had moved the bar.
  const QSignalBlocker quiet(scrollBar);
  scrollBar->setNumber(number);
}

bool SetupDialog::Enabled(SetupControl control) const { return WidgetOf(control)->isEnabled(); }

void SetupDialog::SetEnabled(SetupControl control, bool enabled) {
  WidgetOf(control)->setEnabled(enabled);
}

void SetupDialog::SetFocus(SetupControl control) {
  WidgetOf(control)->setFocus(Qt::OtherFocusReason);
}

// focusWidget() still names the control while another window is active, in line with
// OnFocusChanged().
std::optional<SetupControl> SetupDialog::Focused() const { return ControlOf(focusWidget()); }

void SetupDialog::ShowTextBoxes() {
  for (SetupControl c : {SetupControl::Text1, SetupControl::Text2, SetupControl::Text3,
                         SetupControl::Text4})
    WidgetOf(c)->setVisible(true);
}

void SetupDialog::MoveThumb(double leftTwips) {
  // Rounds to the nearest pixel: 100 twips at 15 per pixel is 6.67, so the thumb goes to x = 7.
  // Its height in the dialog is kept.
  thumb_->move(static_cast<int>(std::lround(leftTwips / twipsPerPixel_)), thumb_->y());
}

// Later moves are no longer reported, even if the button is still down; a new press starts the
// next drag.
void SetupDialog::EndThumbDrag() { thumb_->endDrag(); }

void SetupDialog::RefreshSample() { picture1_->Refresh(); }

SampleSurface& SetupDialog::Sample() { return *picture1_; }

void SetupDialog::CentreOnScreen() { CenterForm(*this); }

void SetupDialog::TakeKeyboard() {
  ReturnKeyboardTo(this);
  activateWindow();
}

void SetupDialog::ShowAboutBox() { ShowFrmAboutModal(this, statusLine_); }

void SetupDialog::ScheduleRejection(int ms) {
  // With the dialog as context, the call is dropped if the dialog is destroyed first. Even 0 ms
  // waits until control is back in the event loop.
  QTimer::singleShot(ms, this, [this] { handlers_.ShowRejection(); });
}

bool SetupDialog::MouseButtonDown() const { return QApplication::mouseButtons() != Qt::NoButton; }

}  // namespace orbelune
