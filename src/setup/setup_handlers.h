#pragma once
// The settings dialog's behaviour, written once for every form: loading,
// activation, the four buttons, the status line, the number boxes with their
// scroll bars and their checks, the starfield boxes, the message, font,
// colour and shadow, the warp-speed slider and the dialog's own keys. Each
// handler is named after the event a form hands it.
//
// The dialog edits the settings record in place; only OK writes the file.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/comdlg.h"
#include "setup/number_box_checks.h"
#include "setup/setup_control.h"

namespace orbelune {

struct Settings;
class SetupForm;

class SetupHandlers {
 public:
  SetupHandlers(SetupForm& form, Settings& settings);

  // Once, before the dialog is first shown: centred, and every control set
  // from the settings (a stored flag other than 0 and -1 becomes -1).
  void Load();
  // Each time the dialog becomes the active window.
  void Activate();

  // A click on a button or a check box (the box already shows its new state).
  // A double click on a check box is two clicks.
  void Click(SetupControl control);
  // The text of a box changed by the user.
  void TextChanged(SetupControl box, const std::string& text);
  // A scroll bar's arrow, track or thumb gave it a new number.
  void BarChanged(SetupControl bar, int number);
  // The focus moved inside the dialog, from `from` (none: from outside it)
  // to `to`. Focus that goes to another window is no move and is not told,
  // nor is its coming back to the control that had it.
  void FocusMoved(std::optional<SetupControl> from, SetupControl to);
  // The pointer moved over a control.
  void PointerOver(SetupControl control);

  // The slider: a press on the track and a drag of the thumb over it, at a
  // position in twips from the track's top-left corner; a key on the thumb
  // (a Windows virtual-key code), true when it was used.
  void TrackPressed(double x);
  void ThumbDraggedOver(double x, double y);
  bool ThumbKey(int virtualKey);

  // A key that no control used: W (the speed box), D (the number of
  // pictures) and P (a test run) outside the text boxes, and Alt with the
  // speed frame's letter (the thumb). True when it was used.
  bool DialogKey(int virtualKey, bool alt);

  // The close box: closes without saving.
  void CloseBox();

  // The form's scheduled call: shows a waiting rejection once no mouse
  // button is down any more.
  void ShowRejection();

 private:
  // Boxes and bars.
  void SetBoxText(SetupControl box, const std::string& text);
  void SetCheck(SetupControl box, bool checked);
  void SetBar(SetupControl bar, std::int32_t number);
  void FocusColours(SetupControl control, bool gained);
  void LeaveBox(NumberBox box);
  void LeaveSpeedBox();
  void Reject(NumberBox box);
  void RestoreRejectedBox();
  bool SettleOwedCheck();
  // Buttons.
  void Command(SetupControl button);
  void Save();
  void TestRun();
  void AboutBox();
  void ChooseFont();
  void ChooseColour();
  void EnableStarRatio(bool enabled);
  void ShowStatus(SetupControl control, bool focus);
  // Gives the focus back to `control` without checking anything.
  void Refocus(std::optional<SetupControl> control);
  // The slider.
  void InitSlider();
  void PlaceThumb(double x);
  void MoveThumb(double thumbOffset);
  void SetSpeed(std::int16_t speed);

  SetupForm& form_;
  Settings& settings_;
  CommonDialog cmDialog1_;  // the font and colour choosers
  NumberBoxChecks checks_;
  // Each number box's copy of its latest text: what leaving it checks.
  std::array<std::string, 3> textCopies_;
  bool activatedOnce_ = false;
  // The control that the dialog's focus was last told to be on.
  std::optional<SetupControl> focused_;
};

}  // namespace orbelune
