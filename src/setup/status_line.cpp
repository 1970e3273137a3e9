/*
 * Maps a control and an event to the help text for the status line. StatusLineText decides whether
 * the event changes the line and whose Tag speaks, and TagOf holds the texts. The views returned
 * refer to string literals, so they stay valid after the call.
 */
#include "setup/status_line.h"

namespace orbelune {

std::string_view TagOf(SetupControl control) {
  switch (control) {
    case SetupControl::Picture1:
      return "Preview of how your text will appear in the screensaver";
    case SetupControl::Label2_0:
      return "Number of images (your message) to display";
    case SetupControl::Label2_1:
      return "Text to display (fly) in screensaver.";
    case SetupControl::Label2_2:
      return "Number of stars for each image displayed.";
    // A marker, not help text: StatusLineText takes the message box's words from Label2_1 instead.
    case SetupControl::Text3:
      return "Name";
    case SetupControl::ChkShad:
      return "Turns shadowing on/off";
    case SetupControl::CmdFont:
      return "Selects font name and style for text";
    case SetupControl::CmdColor:
      return "Selects color for text";
    case SetupControl::ChkStarfield:
      return "Check to display message in a starfield.  Otherwise, message appears alone.";
    case SetupControl::ChkStarColor:
      return "Add color and intensity settings to starfield generator.";
    case SetupControl::CommandOk:
      return "Save settings and exit screensaver setup";
    case SetupControl::CommandCancel:
      return "Exit screensaver setup (don't save settings).";
    case SetupControl::CommandPreview:
      return "Test screensaver";
    case SetupControl::CommandAbout:
      return "About this program";
    default:
      // Empty means the control has no Tag, which differs from the nullopt that tells a caller of
      // StatusLineText to keep the line. Each control that StatusLineText looks up has a case
      // above, so a control added there needs a text here too.
      return {};
  }
}

std::optional<std::string_view> StatusLineText(SetupControl control, StatusEvent event) {
  switch (control) {
    // The number boxes and the message box speak for the labels that name them.
    case SetupControl::Text1:
      return TagOf(SetupControl::Label2_0);
    case SetupControl::Text3:
      return TagOf(SetupControl::Label2_1);
    case SetupControl::Text4:
      return TagOf(SetupControl::Label2_2);
    // The sample and the labels take no focus; only the pointer names them.
    case SetupControl::Picture1:
    case SetupControl::Label2_0:
    case SetupControl::Label2_1:
    case SetupControl::Label2_2:
      // The event matters only for these four; the other controls get the same answer for focus
      // and pointer.
      if (event == StatusEvent::Focus) return std::nullopt;
      return TagOf(control);
    case SetupControl::ChkShad:
    case SetupControl::CmdFont:
    case SetupControl::CmdColor:
    case SetupControl::ChkStarfield:
    case SetupControl::ChkStarColor:
    case SetupControl::CommandOk:
    case SetupControl::CommandCancel:
    case SetupControl::CommandPreview:
    case SetupControl::CommandAbout:
      return TagOf(control);
    default:
      // The slider, the speed box and the scroll bars leave the line alone.
      return std::nullopt;
  }
}

}  // namespace orbelune
