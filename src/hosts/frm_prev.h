#pragma once
namespace orbelune {
// Loads the preview host, which runs the whole preview inside its load handler
// and closes itself; raises 364 (the window was closed while being opened).
void ShowFrmPrevModal();
}  // namespace orbelune
