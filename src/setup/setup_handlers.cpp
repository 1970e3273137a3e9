// Loading, activation, the buttons, the check boxes, the status line and the
// dialog's keys.
#include "setup/setup_handlers.h"

#include "core/convert.h"
#include "core/error_trap.h"
#include "hosts/start_show.h"
#include "platform/message_box.h"
#include "platform/pointer.h"
#include "platform/toolkit.h"
#include "process/program.h"
#include "settings/settings_file.h"
#include "setup/message_style.h"
#include "setup/number_fields.h"
#include "setup/program_end.h"
#include "setup/setup_form.h"
#include "setup/status_line.h"

namespace orbelune {
namespace {

constexpr int kVkD = 'D', kVkP = 'P', kVkW = 'W';

}  // namespace

SetupHandlers::SetupHandlers(SetupForm& form, Settings& settings)
    : form_(form), settings_(settings) {}

void SetupHandlers::Load() {
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { form_.CentreOnScreen(); });
  quietly([] { YieldToWindowSystem(); });
  quietly([&] { InitSlider(); });
  for (const NumberFieldOfDialog& field : {kPicsField, kRatioField}) {
    const std::int16_t value = settings_.*field.setting;
    quietly([&] { SetBoxText(field.box, DecimalText(value)); });
    quietly([&] { SetBar(field.bar, value); });
  }
  quietly([&] { SetCheck(SetupControl::ChkShad, settings_.ShadEnabl != 0); });
  quietly([&] {
    SetCheck(SetupControl::ChkStarfield, settings_.StarEnabl != 0);
    EnableStarRatio(settings_.StarEnabl != 0);
  });
  quietly([&] { SetCheck(SetupControl::ChkStarColor, settings_.StarColor != 0); });
  quietly([&] { SetBoxText(SetupControl::Text3, settings_.UserText); });
}

void SetupHandlers::Activate() {
  form_.ShowTextBoxes();
  // The first time, the focus goes to the first control of the focus order,
  // which was still hidden while the window was being shown, as Tab brings
  // it there: with its text selected, so typing replaces the message.
  if (!activatedOnce_) {
    activatedOnce_ = true;
    Refocus(SetupControl::Text3);
    form_.SelectAllText(SetupControl::Text3);
  }
  SetScreenPointer(PointerShape::Default);
}

void SetupHandlers::SetCheck(SetupControl box, bool checked) {
  // A new value runs the box's click handler, as a user's click would.
  if (form_.Checked(box) == checked) return;
  form_.SetChecked(box, checked);
  Click(box);
}

void SetupHandlers::Click(SetupControl control) {
  switch (control) {
    case SetupControl::ChkShad:
      settings_.ShadEnabl = form_.Checked(control) ? -1 : 0;
      form_.RefreshSample();
      return;
    case SetupControl::ChkStarfield:
      settings_.StarEnabl = form_.Checked(control) ? -1 : 0;
      EnableStarRatio(form_.Checked(control));
      return;
    case SetupControl::ChkStarColor:
      settings_.StarColor = form_.Checked(control) ? -1 : 0;
      return;
    case SetupControl::CommandCancel:
      EndProgramAtOnce();
    case SetupControl::CommandOk:
    case SetupControl::CommandPreview:
    case SetupControl::CommandAbout:
    case SetupControl::CmdFont:
    case SetupControl::CmdColor:
      // A number box left holding a rejected text keeps the dialog as it is.
      if (SettleOwedCheck()) Command(control);
      return;
    default:
      return;
  }
}

void SetupHandlers::Command(SetupControl button) {
  switch (button) {
    case SetupControl::CommandOk: return Save();
    case SetupControl::CommandPreview: return TestRun();
    case SetupControl::CommandAbout: return AboutBox();
    case SetupControl::CmdFont: return ChooseFont();
    case SetupControl::CmdColor: return ChooseColour();
    default: return;
  }
}

void SetupHandlers::Save() {
  if (const auto failure = SaveSettings(settings_, TheProgram().SettingsPath)) {
    MsgBox(SaveFailureMessage(*failure), MB_ICONEXCLAMATION, kProgramTitle);
    return;  // the user may try again, or leave with Cancel
  }
  form_.Close();
}

void SetupHandlers::TestRun() {
  // The dialog waits behind the show and takes no input meanwhile; then it
  // is active again with the focus where it was.
  const std::optional<SetupControl> focused = form_.Focused();
  form_.SetInputEnabled(false);
  StartShow();
  form_.SetInputEnabled(true);
  form_.TakeKeyboard();
  Activate();
  Refocus(focused);
}

void SetupHandlers::AboutBox() {
  const std::optional<SetupControl> focused = form_.Focused();
  TheProgram().AboutFromSetup = true;
  form_.ShowAboutBox();
  form_.TakeKeyboard();
  Refocus(focused);
}

void SetupHandlers::ChooseFont() {
  const std::optional<SetupControl> focused = form_.Focused();
  ChooseMessageFont(cmDialog1_, settings_);
  form_.RefreshSample();
  form_.TakeKeyboard();
  Refocus(focused);
}

void SetupHandlers::ChooseColour() {
  const std::optional<SetupControl> focused = form_.Focused();
  ChooseMessageColour(cmDialog1_, settings_, form_.Sample());
  form_.RefreshSample();
  form_.TakeKeyboard();
  Refocus(focused);
}

void SetupHandlers::Refocus(std::optional<SetupControl> control) {
  if (!control) return;
  checks_.Refocusing(true);
  form_.SetFocus(*control);
  checks_.Refocusing(false);
}

void SetupHandlers::CloseBox() {
  // The close box closes without saving; nothing is checked any more.
  checks_.Forget();
  form_.Close();
}

void SetupHandlers::EnableStarRatio(bool enabled) {
  for (SetupControl c : {SetupControl::ChkStarColor, SetupControl::Text4, SetupControl::VScroll2,
                         SetupControl::Label2_2})
    form_.SetEnabled(c, enabled);
}

void SetupHandlers::PointerOver(SetupControl control) { ShowStatus(control, false); }

void SetupHandlers::ShowStatus(SetupControl control, bool focus) {
  // A disabled control takes neither the pointer nor the focus.
  if (!form_.Enabled(control)) return;
  if (const auto text = StatusLineText(control, focus ? StatusEvent::Focus : StatusEvent::MouseMove))
    form_.SetText(SetupControl::Label4, std::string(*text));
}

bool SetupHandlers::DialogKey(int virtualKey, bool alt) {
  if (alt) {
    // The speed frame's mnemonic belongs to the thumb inside it.
    if (virtualKey != kVkW) return false;
    form_.SetFocus(SetupControl::Command2);
    return true;
  }
  // The letters would be typed into a text box.
  const std::optional<SetupControl> focused = form_.Focused();
  if (focused && IsTextBox(*focused)) return false;
  switch (virtualKey) {
    case kVkW: form_.SetFocus(SetupControl::Text2); return true;
    case kVkD: form_.SetFocus(SetupControl::Text1); return true;
    case kVkP: Click(SetupControl::CommandPreview); return true;
    default: return false;
  }
}

}  // namespace orbelune
