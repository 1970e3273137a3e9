#pragma once
// What the full-screen show remembers of the mouse while it decides whether
// the user wants the show to end.
#include <cstdint>

namespace orbelune {

struct ExitState {
  std::int16_t MoveCount = 0;      // counted moves in the current period
  float LastMouseX = 0.0f;         // position of the last counted move
  float LastMouseY = 0.0f;
  std::int32_t FirstMoveTime = 0;  // whole clock second of the period's first move; 0: none
};

ExitState& TheExitState();

}  // namespace orbelune
