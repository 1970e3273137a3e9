#pragma once
// frmSetup, the settings dialog. It edits TheProgram().settings in place: every
// control writes its setting as soon as it changes or, for a number box, as
// soon as its text has been accepted. OK saves and closes, Cancel (or Esc) ends
// the program, the close box closes without saving, Preview starts a test run
// with the unsaved values, About opens the About box. Controls carry their
// names as object names (Text1, VScroll1, Command1_0 ...).
#include <QDialog>
#include <QHash>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/comdlg.h"
#include "setup/number_box_checks.h"
#include "setup/number_field.h"
#include "setup/setup_layout.h"
#include "setup/status_line.h"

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

class SetupDialog : public QDialog {
 public:
  explicit SetupDialog(QWidget* parent = nullptr);
  ~SetupDialog() override;

  // Runs once before the dialog is first shown: centres it and sets every
  // control from the settings (each step that fails is skipped).
  void Load();

  // The four buttons of the Command1 array.
  enum Command { kOk = 0, kCancel = 1, kPreview = 2, kAbout = 3 };
  void OnCommand(int index);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;  // Esc: as the Cancel button

 private:
  // A number box with its scroll bar and its setting.
  struct NumberField {
    const NumberFieldRule* rule;
    QLineEdit* box;
    UpwardScrollBar* bar;
    std::int16_t Settings::*setting;
    std::string textCopy;
  };

  // Building (setup_dialog_build.cpp).
  void BuildControls();
  void BuildMessageFrame();
  void BuildSpeedFrame();
  void BuildStarFrame();
  void BuildButtons();
  void ApplyFonts();
  void SetFocusOrder();
  void WireHandlers();
  QRect Pixels(int left, int top, int width, int height) const;
  void Place(QWidget* widget, const setup_layout::TwipRect& r) {
    widget->setGeometry(Pixels(r.left, r.top, r.width, r.height));
  }
  // A new control with its name at its place.
  template <class Control, class... Args>
  Control* Add(const char* name, const setup_layout::TwipRect& place, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(name);
    Place(control, place);
    return control;
  }

  QWidget* WidgetOf(SetupControl control) const;
  void Activate();
  void ShowStatus(QObject* control, StatusEvent event);
  Settings& settings() const;

  // Number boxes and their validation (setup_dialog_fields.cpp).
  NumberField* FieldOf(QObject* widget);
  void OnBarChanged(NumberField& field, int number);
  void SetBar(NumberField& field, int number);
  void OnBoxFocus(QLineEdit* box, bool gained);
  std::optional<NumberBox> BoxOf(const QWidget* widget) const;
  QLineEdit* EditOf(NumberBox box) const;
  void OnFocusChanged(QWidget* old, QWidget* now);
  void LeaveBox(NumberBox box);
  // Before a button acts: false while a rejected box waits.
  bool SettleOwedValidation();
  void Reject(NumberBox box, std::string_view message);
  void ShowRejectionWhenReleased();
  void RestoreRejectedBox();
  void SetBoxBackground(QLineEdit* box, unsigned bgr);

  // Slider (setup_dialog_slider.cpp).
  void InitSlider();
  void PlaceThumb(double x);
  void MoveThumb(double thumbOffset);
  void OnTrackPressed(QPointF pixels);
  void OnThumbDragged(QPoint global);
  bool OnThumbKey(QKeyEvent* event);
  void LeaveSpeedBox();
  double TrackLeft() const;

  // Starfield and message controls.
  void OnStarfieldClicked(bool checked);
  void EnableStarRatio(bool enabled);
  void RepaintSample();

  // Where the message frame's and the About box's code is called
  // (setup_dialog_links.cpp).
  void OpenAboutBox();
  void ChooseFont();
  void ChooseColour();

  CommonDialog cmDialog1_;  // the font and colour choosers
  double twipsPerPixel_ = 15.0;
  QHash<QObject*, SetupControl> controlOf_;

  FrameBox* messageFrame_ = nullptr;
  FrameBox* speedFrame_ = nullptr;
  FrameBox* starFrame_ = nullptr;
  SampleBox* picture1_ = nullptr;
  QLabel* textLabel_ = nullptr;   // Label2(1)
  QLabel* picsLabel_ = nullptr;   // Label2(0)
  QLabel* ratioLabel_ = nullptr;  // Label2(2)
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text4_ = nullptr;
  QCheckBox* chkShad_ = nullptr;
  QCheckBox* chkStarfield_ = nullptr;
  QCheckBox* chkStarColor_ = nullptr;
  QPushButton* cmdFont_ = nullptr;
  QPushButton* cmdColor_ = nullptr;
  QPushButton* command1_[4] = {};
  TrackLabel* track_ = nullptr;   // Label3
  QLabel* trackLine_ = nullptr;   // Label5
  QWidget* ticks_ = nullptr;      // Shape3
  ThumbButton* thumb_ = nullptr;  // Command2
  QLabel* separator_ = nullptr;   // Label1
  QLabel* statusLine_ = nullptr;  // Label4

  NumberField pics_{};
  NumberField ratio_{};
  std::string speedTextCopy_;
  double thumbOffset_ = 0;  // thumb Left - track Left, twips

  NumberBoxChecks checks_;  // when the number boxes are checked
  bool activatedOnce_ = false;
  QMetaObject::Connection focusConnection_;
};

}  // namespace orbelune
