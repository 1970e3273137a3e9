// The number boxes with their scroll bars and colours, when they are checked,
// the message box, and the rejection of a number a box may not keep.
#include "core/convert.h"
#include "platform/message_box.h"
#include "platform/profile_text.h"
#include "process/program.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "setup/number_fields.h"
#include "setup/setup_form.h"
#include "setup/setup_handlers.h"
#include "setup/speed_slider.h"

namespace orbelune {
namespace {

constexpr std::uint32_t kFocusedBox = 0x00FFFFC0;
constexpr std::uint32_t kLeftBox = 0x00FFFFFF;

std::size_t CopyIndex(NumberBox box) { return static_cast<std::size_t>(box); }

}  // namespace

void SetupHandlers::SetBoxText(SetupControl box, const std::string& text) {
  form_.SetText(box, text);
  TextChanged(box, text);
}

void SetupHandlers::TextChanged(SetupControl box, const std::string& text) {
  if (box == SetupControl::Text3) {
    // The box takes no more of the message than the settings file gives
    // back, so that a test run flies what the show will.
    if (CharacterCount(text) > kTextCharacters) {
      const std::string kept = FirstCharacters(text, kTextCharacters);
      form_.SetText(box, kept);
      settings_.UserText = kept;
    } else {
      settings_.UserText = text;
    }
    form_.RefreshSample();
  } else if (const auto number = NumberBoxOf(box)) {
    // Nothing else happens while typing: leaving the box checks this copy.
    textCopies_[CopyIndex(*number)] = text;
  }
}

void SetupHandlers::SetBar(SetupControl bar, std::int32_t number) {
  // A number outside the bar's range (a hand-edited file) leaves the bar
  // alone; a new number runs the bar's change handler.
  if (!FitsScrollBar(*FieldOf(bar)->rule, number) || form_.BarNumber(bar) == number) return;
  form_.SetBarNumber(bar, number);
  BarChanged(bar, number);
}

void SetupHandlers::BarChanged(SetupControl bar, int number) {
  const NumberFieldOfDialog& field = *FieldOf(bar);
  settings_.*field.setting = static_cast<std::int16_t>(number);
  SetBoxText(field.box, DecimalText(number));
}

void SetupHandlers::FocusMoved(std::optional<SetupControl> from, SetupControl to) {
  // The focus coming back from another window of ours (the About box, a
  // message box, a chooser, a test run) to the control that had it never
  // moved inside the dialog: the status line keeps what that window wrote.
  const bool returned = !from && focused_ == to;
  focused_ = to;
  if (returned) return;
  if (from) FocusColours(*from, false);
  FocusColours(to, true);
  ShowStatus(to, true);
  if (const auto box = checks_.FocusMoved(NumberBoxOf(from), to == SetupControl::CommandCancel))
    LeaveBox(*box);
}

void SetupHandlers::FocusColours(SetupControl control, bool gained) {
  if (NumberBoxOf(control)) {
    if (gained) form_.SelectAllText(control);
    form_.SetBackColour(control, gained ? kFocusedBox : kLeftBox);
  } else if (IsScrollBar(control)) {
    form_.SetBackColour(FieldOf(control)->box, gained ? kFocusedBox : kLeftBox);
  }
}

bool SetupHandlers::SettleOwedCheck() {
  if (const auto box = checks_.ButtonActs(NumberBoxOf(form_.Focused()))) LeaveBox(*box);
  return checks_.MayAct();
}

void SetupHandlers::LeaveBox(NumberBox box) {
  if (box == NumberBox::Speed) return LeaveSpeedBox();
  const NumberFieldOfDialog& field = *FieldOf(ControlOf(box));
  if (const auto number = AcceptedNumber(*field.rule, textCopies_[CopyIndex(box)])) {
    settings_.*field.setting = *number;
    SetBar(field.bar, *number);
  } else {
    Reject(box);
  }
}

void SetupHandlers::Reject(NumberBox box) {
  const std::string_view message =
      box == NumberBox::Speed ? kSpeedRejection : FieldOf(ControlOf(box))->rule->rejection;
  // Shown once the event that moved the focus is over.
  if (checks_.Reject(box, message)) form_.ScheduleRejection(0);
}

void SetupHandlers::ShowRejection() {
  if (!checks_.Rejected() || !form_.Showing()) {
    checks_.RejectionDone();
    return;
  }
  // The press that moved the focus is finished first, so that the button it
  // went to is not left half pressed under the message box.
  if (form_.MouseButtonDown()) {
    form_.ScheduleRejection(20);
    return;
  }
  MsgBox(checks_.Rejection(), MB_OK, kProgramTitle);
  RestoreRejectedBox();
}

void SetupHandlers::RestoreRejectedBox() {
  const std::optional<NumberBox> rejected = checks_.Rejected();
  checks_.RejectionDone();
  if (!rejected || !form_.Showing()) return;
  if (*rejected == NumberBox::Speed) {
    SetBoxText(SetupControl::Text2, DecimalText(settings_.Playspeed));
  } else {
    const NumberFieldOfDialog& field = *FieldOf(ControlOf(*rejected));
    SetBoxText(field.box, DecimalText(settings_.*field.setting));
    SetBar(field.bar, settings_.*field.setting);
  }
  form_.TakeKeyboard();
  Refocus(ControlOf(*rejected));
}

}  // namespace orbelune
