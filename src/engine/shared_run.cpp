// One frame loop for the engines of several surfaces (the show on every
// monitor): the pass of RunFrameLoop with one frame of each engine.
#include "engine/engine.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {

constexpr double kIdleSeconds = 0.5;  // between looks while no surface flies

}  // namespace

void Engine::RunFrameLoopOver(const std::function<std::vector<Engine*>()>& flying) {
  for (;;) {
    const std::vector<Engine*> engines = flying();
    if (flags_.StopRequested) return;
    if (engines.empty()) {
      WaitForEvents(kIdleSeconds);
      continue;
    }
    // A close handled inside one engine's present stops the others too: they
    // share the run flags, and ShowImage draws nothing once a stop is asked.
    for (Engine* engine : engines) {
      if (flags_.StopRequested) break;
      engine->NextFrame();
    }
    if (FrameDelay > 0.0f) FrameWait(FrameDelay);
    YieldAfterPass();
  }
}

}  // namespace orbelune
