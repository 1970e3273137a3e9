#include "engine/engine.h"
#include "platform/toolkit.h"

namespace orbelune {

// Waits `delay` seconds on the clock seconds while handling window events.
// Where the rules spin on yields, the second yield of each turn here blocks
// on the event queue until the delay would be over, so a wait costs no CPU;
// an event that arrives ends the block at once.
void Engine::FrameWait(float delay) {
  if (flags_.StopRequested || delay <= 0.0f || FrameWaitBusy) return;
  FrameWaitBusy = true;
  const float day = 24.0f * 60.0f * 60.0f;
  float start = clock_();
  float elapsed = 0.0f;
  do {
    YieldToWindowSystem();
    const float now = clock_();
    if (now < start) start = start - day;  // the clock has passed midnight
    elapsed = now - start;
    if (elapsed < delay && !flags_.StopRequested && !flags_.MouseExit) {
      WaitForEvents(static_cast<double>(delay - elapsed));
    } else {
      YieldToWindowSystem();
    }
  } while (elapsed < delay && !flags_.StopRequested && !flags_.MouseExit);
  FrameWaitBusy = false;
}

}  // namespace orbelune
