#pragma once
// When mouse movement over the full-screen show means that the user is back:
// five moves of more than a pixel within a counting period of ten clock
// seconds, none of them in the two-pixel band along the right and bottom edge.
#include "engine/run_flags.h"
#include "process/exit_state.h"

namespace orbelune {

// Counts a move to (x, y) at `clockSeconds` (seconds since midnight). The
// fifth counted move sets MouseExit and StopRequested. The count is raised
// and tested before a period older than ten seconds is closed, so the move
// that closes a period still counts. Errors pass silently.
void CountMouseMove(ExitState& state, RunFlags& flags, float x, float y, float clockSeconds);

// The same at the clock seconds of now.
void CountMouseMove(ExitState& state, RunFlags& flags, float x, float y);

// The show window's mouse-move rule for a move to (x, y) on a client area of
// `width` x `height` pixels: counts it unless it lies in the edge band, and
// answers whether the window must now be asked to close (StopRequested is
// set, counted move or not).
bool MouseMoveAsksClose(ExitState& state, RunFlags& flags, float x, float y, int width,
                        int height);

}  // namespace orbelune
