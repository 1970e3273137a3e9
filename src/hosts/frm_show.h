#pragma once
namespace orbelune {
// Loads the full-screen show window, shows it modally and returns when it has
// closed: false when the show did not start because the screen could not be
// locked.
bool ShowFrmShowModal();
}  // namespace orbelune
