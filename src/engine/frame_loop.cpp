#include "engine/frame_loop.h"

#include "engine/engine.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {

constexpr double kIdleSeconds = 0.5;  // between looks while no surface flies

}  // namespace

void RunFrameLoop(RunFlags& flags, const FrameLoop& loop) {
  for (;;) {
    const std::vector<Engine*> engines = loop.flying();
    if (flags.StopRequested) return;
    if (loop.goesOn && !loop.goesOn()) return;
    // The stop, the parent's end and being seen again all come as events.
    if (loop.seen && !loop.seen()) {
      WaitForEvents(kUnseenWait);
      continue;
    }
    if (engines.empty()) {
      WaitForEvents(kIdleSeconds);
      continue;
    }
    // A close handled inside one engine's present stops the others too: they
    // share the run flags, and ShowImage draws nothing once a stop is asked.
    for (Engine* engine : engines) {
      if (flags.StopRequested) break;
      engine->NextFrame();
    }
    engines.front()->EndPass();
  }
}

}  // namespace orbelune
