#include "platform/qt/pointer_state.h"
#include "platform/user.h"

namespace orbelune {

int ShowCursor(bool show) {
  PointerState& s = ThePointerState();
  const bool wasVisible = s.displayCount >= 0;
  s.displayCount += show ? 1 : -1;
  // Only a change of visibility touches the windows.
  if ((s.displayCount >= 0) != wasVisible) ApplyPointerState();
  return s.displayCount;
}

}  // namespace orbelune
