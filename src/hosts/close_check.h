#pragma once
// Whether a close of the full-screen show may go ahead, and the cursor count
// that the show drives far below and far above zero.
#include <functional>

#include "engine/run_flags.h"
#include "process/exit_state.h"
#include "hosts/show_state.h"

namespace orbelune {

// Lowers the cursor display count until it is below -5, so that the pointer
// stays hidden however often it had been shown before.
void HideCursorFully();
// Raises it until it is above 5.
void ShowCursorFully();

// What the query-close rule reads and changes of a run.
struct CloseCheck {
  ShowState& show;
  RunFlags& flags;
  ExitState& exit;
};

// The query-close rule. With the run started and passwords on (on a platform
// other than 2), shows the cursor and asks `verify` (the password dialog;
// non-zero: accepted). On refusal clears StopRequested, MouseExit and
// MoveCount, hides the cursor again and answers false: the same frame loop
// goes on. A request that comes while the dialog of an earlier one is still
// open is answered false and changes nothing: that dialog decides.
bool QueryCloseAllows(const CloseCheck& run, const std::function<int()>& verify);

}  // namespace orbelune
