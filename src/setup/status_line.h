#pragma once
// The setup dialog's controls by name, their Tags and what the status line
// along the bottom of the dialog shows for each of them.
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
};

// The control's Tag; empty for controls that have none. The message box's Tag
// is the marker "Name".
std::string_view TagOf(SetupControl control);

enum class StatusEvent { Focus, MouseMove };

// The status-line text for an event on a control; none when the event leaves
// the status line as it is.
std::optional<std::string_view> StatusLineText(SetupControl control, StatusEvent event);

}  // namespace orbelune
