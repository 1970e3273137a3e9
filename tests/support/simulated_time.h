#pragma once
// Time that passes only while the program blocks: a frame loop on it takes
// its turns at exact times however busy the machine is, so a test counts
// what happens in a simulated second without timing anything. Every block
// is one wake-up of the program.
#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "platform/frame_pacer.h"

namespace orbelune::test {

struct SimulatedTime {
  static inline double now = 0.0;
  static inline long blocks = 0;

  static void Reset() {
    now = 100.0;
    blocks = 0;
  }
  static double Clock() { return now; }
  static void Wait(double seconds) {
    ++blocks;
    now += seconds;
  }
  // The engine's clock seconds move with this time.
  static void Drive(Engine& engine) {
    engine.SetClock([] { return 3600.0 + now; });
  }
  // A window's pacing on this time.
  static FramePacer Pacer() { return FramePacer(&Clock, &Wait); }
};

// The loop with its turns counted and its blocks spent on simulated time.
inline FrameLoop OnSimulatedTime(FrameLoop loop) {
  loop.clock = &SimulatedTime::Clock;
  loop.wait = &SimulatedTime::Wait;
  return loop;
}

}  // namespace orbelune::test
