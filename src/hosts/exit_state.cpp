/*
 * Keeps one ExitState for the whole process, built on first use.
 */
#include "hosts/exit_state.h"

namespace orbelune {

ExitState& TheExitState() {
  static ExitState state;
  return state;
}

}  // namespace orbelune
