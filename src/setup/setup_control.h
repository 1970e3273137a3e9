#pragma once
// Every control of the setup dialog by its one name. Each form derives what
// its toolkit calls a control from this list: the Qt form's object names and
// the Win32 form's control ids.
#include <array>
#include <optional>
#include <string_view>

namespace orbelune {

enum class SetupControl {
  Picture1,  // the message sample
  Label2_0,  // "# of Pics"
  Label2_1,  // "Text"
  Label2_2,  // "Star Ratio"
  Text1,     // number of pictures
  Text2,     // speed
  Text3,     // the message
  Text4,     // star ratio
  ChkShad,
  CmdFont,
  CmdColor,
  ChkStarfield,
  ChkStarColor,
  CommandOk,
  CommandCancel,
  CommandPreview,
  CommandAbout,
  Command2,  // the slider's thumb
  Label3,    // the slider's track
  VScroll1,
  VScroll2,
  Frame1_0,  // "Message"
  Frame1_1,  // "&Warp speed"
  Frame1_2,  // "Starfield"
  Label5,    // the slider's track line
  Shape3,    // the slider's tick strip
  Label1,    // the separator above the status line
  Label4,    // the status line
};

inline constexpr int kSetupControlCount = static_cast<int>(SetupControl::Label4) + 1;

// Every control, in the order of the list.
constexpr std::array<SetupControl, kSetupControlCount> AllSetupControls() {
  std::array<SetupControl, kSetupControlCount> all{};
  for (int i = 0; i < kSetupControlCount; ++i) all[static_cast<std::size_t>(i)] = SetupControl(i);
  return all;
}

// The control's name ("Text1", "Command1_0" for OK ...): the Qt form's object
// names and what tests and messages call it.
std::string_view NameOf(SetupControl control);

// The Win32 form's control id: IDOK and IDCANCEL for OK and Cancel (the
// system's dialog keys send those), 100 and up in the list's order otherwise.
inline constexpr int kIdOk = 1, kIdCancel = 2, kFirstControlId = 100;
constexpr int ControlIdOf(SetupControl control) {
  if (control == SetupControl::CommandOk) return kIdOk;
  if (control == SetupControl::CommandCancel) return kIdCancel;
  return kFirstControlId + static_cast<int>(control);
}
constexpr std::optional<SetupControl> SetupControlOfId(int id) {
  for (const SetupControl c : AllSetupControls())
    if (ControlIdOf(c) == id) return c;
  return std::nullopt;
}

// Which controls are what.
constexpr bool IsNumberBox(SetupControl c) {
  return c == SetupControl::Text1 || c == SetupControl::Text2 || c == SetupControl::Text4;
}
constexpr bool IsTextBox(SetupControl c) { return IsNumberBox(c) || c == SetupControl::Text3; }
constexpr bool IsScrollBar(SetupControl c) {
  return c == SetupControl::VScroll1 || c == SetupControl::VScroll2;
}
constexpr bool IsCheckBox(SetupControl c) {
  return c == SetupControl::ChkShad || c == SetupControl::ChkStarfield ||
         c == SetupControl::ChkStarColor;
}

}  // namespace orbelune
