#pragma once
// The one frame loop of every host: the show over all its monitors, the
// preview, the daemon's mode and --window. Each pass draws one frame of each
// engine that flies, then the first of them (whose window paces the pass)
// waits its FrameDelay and yields once.
#include <functional>
#include <vector>

#include "engine/run_flags.h"

namespace orbelune {

class Engine;

struct FrameLoop {
  // Asked before every pass, outside any yield, so that the host may bring
  // its surfaces up to date there: the engines whose frames the pass draws,
  // the pacing one first. A pass with nothing to draw waits for events.
  std::function<std::vector<Engine*>()> flying;
  // False ends the loop (the preview's window is gone). Asked every pass.
  std::function<bool()> goesOn = {};
  // False while nobody can see the surface: no pass is taken, and the loop
  // waits for window events, looking again at least every kUnseenWait
  // seconds; it goes on from where it stopped once seen again.
  std::function<bool()> seen = {};
};

inline constexpr double kUnseenWait = 1.0;

// Runs passes until StopRequested, or until `loop.goesOn` says no.
void RunFrameLoop(RunFlags& flags, const FrameLoop& loop);

}  // namespace orbelune
