#pragma once
#include <cstdint>

namespace orbelune {
// Creates the setup dialog, shows it modally and returns when it has closed.
// An `owner` (the handle of the window that asked for the settings; 0 for
// none) keeps the dialog in front of it and takes no input while the dialog
// is open.
void ShowFrmSetupModal(std::uint32_t owner = 0);
}  // namespace orbelune
