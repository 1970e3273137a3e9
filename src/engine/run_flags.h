#pragma once
// The two flags through which input handlers and hosts stop a run. Each run
// owns its pair; both start false.
namespace orbelune {

struct RunFlags {
  bool StopRequested = false;  // the loop ends at its next test; a wait ends
  bool MouseExit = false;      // an exit has been asked for; ends a wait at once
};

}  // namespace orbelune
