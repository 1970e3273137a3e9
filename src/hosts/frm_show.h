#pragma once
namespace orbelune {
// Loads the full-screen show window, shows it modally and returns when it has
// closed.
void ShowFrmShowModal();
}  // namespace orbelune
