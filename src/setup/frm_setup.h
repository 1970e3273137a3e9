#pragma once
namespace orbelune {
// Creates the setup dialog, shows it modally and returns when it has closed.
void ShowFrmSetupModal();
}  // namespace orbelune
