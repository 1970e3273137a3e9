#include "engine/frame_loop.h"

#include "engine/engine.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {

constexpr double kIdleSeconds = 0.5;  // between looks while no surface flies

// One turn of every engine: each window gets the frame only when it will
// show it before the next turn is due. A close handled inside one engine's
// present stops the others too: they share the run flags, and ShowImage
// draws nothing once a stop is asked.
void TakeTurn(RunFlags& flags, TurnBeat& turns, const std::vector<Engine*>& engines) {
  turns.Take();
  for (Engine* engine : engines) {
    if (flags.StopRequested) break;
    engine->Turn(turns.Presents(engine->SecondsUntilShown()));
    turns.AwaitShown(engine->SecondsUntilShown());
  }
}

}  // namespace

void RunFrameLoop(RunFlags& flags, const FrameLoop& loop) {
  TurnBeat turns(loop.clock, loop.wait);
  for (;;) {
    const std::vector<Engine*> engines = loop.flying();
    if (flags.StopRequested) return;
    if (loop.goesOn && !loop.goesOn()) return;
    // The stop, the parent's end and being seen again all come as events.
    // A run that starts again after a pause starts a new beat: nobody saw
    // the time go by, and nothing catches it up.
    if (loop.seen && !loop.seen()) {
      turns.Restart();
      turns.Block(kUnseenWait);
      continue;
    }
    if (engines.empty()) {
      turns.Restart();
      turns.Block(kIdleSeconds);
      continue;
    }
    TakeTurn(flags, turns, engines);
    engines.front()->EndPass(turns);
  }
}

}  // namespace orbelune
