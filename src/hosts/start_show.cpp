#include "core/error_trap.h"
#include "engine/run_flags.h"
#include "hosts/exit_state.h"
#include "hosts/frm_prev.h"
#include "hosts/frm_show.h"
#include "hosts/start_show.h"
#include "platform/pointer.h"
#include "process/program.h"

namespace orbelune {

void StartShow() {
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([] {
    TheRunFlags().MouseExit = false;
    TheRunFlags().StopRequested = false;
  });
  if (TheProgram().PreviewMode) {
    // The preview closes itself inside its own load handler; the modal show
    // then comes back with 364, which is dropped here like any other error.
    quietly([] { ShowFrmPrevModal(); });
    return;
  }
  quietly([] { TheExitState().MoveCount = 0; });
  quietly([] { SetScreenPointer(PointerShape::Hourglass); });
  quietly([] { ShowFrmShowModal(); });
}

}  // namespace orbelune
