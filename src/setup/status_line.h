#pragma once
// The setup dialog's controls' Tags and what the status line
// along the bottom of the dialog shows for each of them.
#include <optional>
#include <string_view>

#include "setup/setup_control.h"

namespace orbelune {

// The control's Tag; empty for controls that have none. The message box's Tag
// is the marker "Name".
std::string_view TagOf(SetupControl control);

enum class StatusEvent { Focus, MouseMove };

// The status-line text for an event on a control; none when the event leaves
// the status line as it is.
std::optional<std::string_view> StatusLineText(SetupControl control, StatusEvent event);

}  // namespace orbelune
