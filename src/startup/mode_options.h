#pragma once
// The options that the daemon's entry for Orbelune carries, so that the
// daemon's settings dialog shows the settings that will run. That dialog
// shows every slider and check box at its description's default when the
// entry names no option for it, and writes only what differs from those
// defaults: each number and switch of the user's settings that differs from
// the description's default is written as the option that sets it. The
// texts (message, font, colour) are left to the settings file, which is what
// the dialog's empty text fields say, so no text of the user's goes through
// the daemon's file format and its line wrapping.
#include <string>

#include "settings/settings.h"

namespace orbelune {

// " --speed 40 --no-starfield" and the like, empty when all are at the
// defaults; a value the dialog could not show (out of its range, or a style
// that is no boolean text) is left to the settings file too.
std::string ModeOptions(const Settings& settings);

}  // namespace orbelune
