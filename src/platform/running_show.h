#pragma once
// Whether a full-screen show of this program already runs. A caption is no
// proof: any program may give any window the show's caption ("Orbelune"),
// and a start that took such a window for a show would end without covering
// the screen. The show marks itself in a way only it does.
#include "platform/window_handle.h"

namespace orbelune {

// Marks `window`, the show window just made, as the running show, until it
// is destroyed or the show marks 0 (no show any more).
void MarkRunningShow(HWND window);

// A show of this program runs on the display (or the desktop).
bool ShowAlreadyRunning();

}  // namespace orbelune
