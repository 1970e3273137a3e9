#pragma once
// What the full-screen show remembers of the mouse while it decides whether
// the user wants the show to end. The process keeps one (in Program): the
// last counted position and the open counting period carry over from one
// test run of the settings dialog to the next; each run starts its count at 0.
#include <cstdint>

namespace orbelune {

struct ExitState {
  std::int16_t MoveCount = 0;      // counted moves in the current period
  float LastMouseX = 0.0f;         // position of the last counted move
  float LastMouseY = 0.0f;
  std::int32_t FirstMoveTime = 0;  // whole clock second of the period's first move; 0: none
};

}  // namespace orbelune
