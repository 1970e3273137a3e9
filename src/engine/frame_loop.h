#pragma once
// The one frame loop of every host: the show over all its monitors, the
// preview, the daemon's mode and --window. Each pass takes one turn of each
// engine that flies, one every 1/60 s whatever the displays' refresh
// (engine/turn_beat.h): each moves its objects, and draws and presents them
// when its window will show that turn's frame. Then the first of them waits
// its FrameDelay and yields once, until the next pass is due.
#include <functional>
#include <vector>

#include "engine/run_flags.h"
#include "engine/turn_beat.h"
#include "platform/clock.h"
#include "platform/toolkit.h"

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
  // The clock the turns are counted on and how the loop blocks; a test may
  // step a time of its own.
  TurnBeat::Clock clock = &MonotonicSeconds;
  TurnBeat::Wait wait = &WaitForEvents;
};

inline constexpr double kUnseenWait = 1.0;

// Runs passes until StopRequested, or until `loop.goesOn` says no.
void RunFrameLoop(RunFlags& flags, const FrameLoop& loop);

}  // namespace orbelune
