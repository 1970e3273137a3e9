#pragma once
// What the setup dialog's handlers ask of the window that a toolkit draws.
// A form builds its controls at their places, implements these calls and
// hands every event of its controls to SetupHandlers; it holds no sequence
// of its own.
//
// Setting a control here tells the handlers nothing: where a change made by
// the program runs a control's handler, the handlers run it themselves.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "setup/setup_control.h"

namespace orbelune {

class SampleSurface;

class SetupForm {
 public:
  virtual ~SetupForm() = default;

  // Text boxes and the status line.
  virtual void SetText(SetupControl control, const std::string& text) = 0;
  virtual void SelectAllText(SetupControl box) = 0;
  virtual void SetBackColour(SetupControl box, std::uint32_t bgr) = 0;  // 0x00BBGGRR
  // Check boxes.
  virtual bool Checked(SetupControl box) const = 0;
  virtual void SetChecked(SetupControl box, bool checked) = 0;
  // Scroll bars, by the number they stand for (up raises it).
  virtual int BarNumber(SetupControl bar) const = 0;
  virtual void SetBarNumber(SetupControl bar, int number) = 0;
  // Any control.
  virtual bool Enabled(SetupControl control) const = 0;
  virtual void SetEnabled(SetupControl control, bool enabled) = 0;
  virtual void SetFocus(SetupControl control) = 0;
  virtual std::optional<SetupControl> Focused() const = 0;
  // The four text boxes are created hidden and shown at activation.
  virtual void ShowTextBoxes() = 0;
  // The slider's thumb: its left edge in twips inside the speed frame, and
  // the end of a drag that the pointer still holds.
  virtual void MoveThumb(double leftTwips) = 0;
  virtual void EndThumbDrag() = 0;
  // The sample: repainted from the settings, and its surface for the colour
  // button's fore colour.
  virtual void RefreshSample() = 0;
  virtual SampleSurface& Sample() = 0;

  // The window.
  virtual void CentreOnScreen() = 0;
  virtual bool Showing() const = 0;
  // While a test run shows, the dialog takes no input.
  virtual void SetInputEnabled(bool enabled) = 0;
  // The dialog is the active window again, with the keyboard (after another
  // window of ours has closed).
  virtual void TakeKeyboard() = 0;
  // The About box, modal over the dialog, writing its hints into the status
  // line; returns when it has closed.
  virtual void ShowAboutBox() = 0;
  // Calls SetupHandlers::ShowRejection after `ms` milliseconds, once the event
  // being handled is over.
  virtual void ScheduleRejection(int ms) = 0;
  virtual bool MouseButtonDown() const = 0;
  virtual void Close() = 0;
};

}  // namespace orbelune
