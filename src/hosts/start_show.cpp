#include "hosts/start_show.h"

#include "core/error_trap.h"
#include "hosts/frm_prev.h"
#include "hosts/frm_show.h"
#include "platform/pointer.h"
#include "process/program.h"

namespace orbelune {

// Each run starts with run flags of its own, both false.
bool StartShow() {
  const ErrorTrap quietly = ErrorTrap::Silent();
  if (TheProgram().PreviewMode) {
    // The preview closes itself inside its own load handler; the modal show
    // then comes back with 364, which is dropped here like any other error.
    quietly([] { ShowFrmPrevModal(); });
    return true;
  }
  quietly([] { TheProgram().mouse.MoveCount = 0; });
  quietly([] { SetScreenPointer(PointerShape::Hourglass); });
  bool started = true;
  quietly([&] { started = ShowFrmShowModal(); });
  return started;
}

}  // namespace orbelune
