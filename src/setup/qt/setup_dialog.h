#pragma once
// frmSetup on Linux: the settings dialog as a Qt dialog. It builds every
// control at its place (setup_dialog_build.cpp), named after the shared
// control list, and hands each event of a control to SetupHandlers, which
// hold the dialog's behaviour; the calls of SetupForm are its answers.
#include <QDialog>
#include <QHash>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "setup/setup_control.h"
#include "setup/setup_form.h"
#include "setup/setup_handlers.h"
#include "setup/setup_layout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orbelune {

struct Settings;
class FrameBox;
class SampleBox;
class ThumbButton;
class TrackLabel;
class UpwardScrollBar;

class SetupDialog : public QDialog, private SetupForm {
 public:
  explicit SetupDialog(QWidget* parent = nullptr);
  ~SetupDialog() override;

  // Runs once before the dialog is first shown.
  void Load() { handlers_.Load(); }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;  // Esc: as the Cancel button

 private:
  // SetupForm.
  void SetText(SetupControl control, const std::string& text) override;
  void SelectAllText(SetupControl box) override;
  void SetBackColour(SetupControl box, std::uint32_t bgr) override;
  bool Checked(SetupControl box) const override;
  void SetChecked(SetupControl box, bool checked) override;
  int BarNumber(SetupControl bar) const override;
  void SetBarNumber(SetupControl bar, int number) override;
  bool Enabled(SetupControl control) const override;
  void SetEnabled(SetupControl control, bool enabled) override;
  void SetFocus(SetupControl control) override;
  std::optional<SetupControl> Focused() const override;
  void ShowTextBoxes() override;
  void MoveThumb(double leftTwips) override;
  void EndThumbDrag() override;
  void RefreshSample() override;
  SampleSurface& Sample() override;
  void CentreOnScreen() override;
  bool Showing() const override { return isVisible(); }
  void SetInputEnabled(bool enabled) override { setEnabled(enabled); }
  void TakeKeyboard() override;
  void ShowAboutBox() override;
  void ScheduleRejection(int ms) override;
  bool MouseButtonDown() const override;
  void Close() override { done(QDialog::Accepted); }

  // Building (setup_dialog_build.cpp).
  void BuildControls();
  void BuildMessageFrame();
  void BuildSpeedFrame();
  void BuildStarFrame();
  void BuildButtons();
  void ApplyFonts();
  void SetFocusOrder();
  void WireHandlers();
  QRect Pixels(const setup_layout::TwipRect& r) const;
  // A new control with its name at its place.
  template <class Control, class... Args>
  Control* Add(SetupControl name, const setup_layout::TwipRect& place, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)...);
    Name(control, name);
    control->setGeometry(Pixels(place));
    return control;
  }
  void Name(QWidget* widget, SetupControl name);
  QWidget* WidgetOf(SetupControl control) const { return widgets_[std::size_t(control)]; }
  QLineEdit* BoxOf(SetupControl control) const;
  std::optional<SetupControl> ControlOf(const QObject* widget) const;
  void OnFocusChanged(QWidget* old, QWidget* now);
  void OnThumbDragged(QPoint global);

  SetupHandlers handlers_;
  double twipsPerPixel_ = 15.0;
  std::array<QWidget*, kSetupControlCount> widgets_{};
  QHash<const QObject*, SetupControl> controlOf_;
  FrameBox* speedFrame_ = nullptr;
  SampleBox* picture1_ = nullptr;
  TrackLabel* track_ = nullptr;
  ThumbButton* thumb_ = nullptr;
  QLabel* statusLine_ = nullptr;
  QMetaObject::Connection focusConnection_;
};

}  // namespace orbelune
