/*
 * Turns pointer moves into a stop request: the fifth counted move raises both run flags, unless a
 * move over ten seconds into the period has cleared the count first.
 */
#include "hosts/exit_rules.h"

#include "core/convert.h"
#include "core/error_trap.h"
#include "platform/clock.h"

namespace orbelune {
namespace {

constexpr float kJitter = 1.0f;         // moves this small are not counted
constexpr int kEdgeBand = 2;            // pixels along the right and bottom edge
constexpr std::int16_t kMovesAllowed = 4;
constexpr double kPeriodSeconds = 10.0;

bool IsJitter(const ExitState& s, float x, float y) {
  return !(x > s.LastMouseX + kJitter || x < s.LastMouseX - kJitter ||
           y > s.LastMouseY + kJitter || y < s.LastMouseY - kJitter);
}

}  // namespace

void CountMouseMove(ExitState& state, RunFlags& flags, float x, float y, float clockSeconds) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  // The last position stays put here, so slow drift adds up: from 100, a move to 101 is ignored
  // but 102 counts.
  if (IsJitter(state, x, y)) return;
  state.LastMouseX = x;
  state.LastMouseY = y;
  quietly([&] { state.MoveCount = ToInt16(state.MoveCount + 1.0); });
  // Tested before the period's end, so a late fifth move still stops the run.
  if (state.MoveCount > kMovesAllowed) {
    flags.MouseExit = true;
    flags.StopRequested = true;
  }
  if (state.FirstMoveTime == 0) {
    quietly([&] { state.FirstMoveTime = ToInt32(clockSeconds); });
  } else if (static_cast<double>(clockSeconds) - state.FirstMoveTime > kPeriodSeconds) {
    // After midnight the difference is negative: the open period never ends.
    state.FirstMoveTime = 0;
    state.MoveCount = 0;
  }
}

void CountMouseMove(ExitState& state, RunFlags& flags, float x, float y) {
  CountMouseMove(state, flags, x, y, ClockSeconds());
}

bool MouseMoveAsksClose(ExitState& state, RunFlags& flags, float x, float y, int width,
                        int height) {
  // At width 1920, x from 1918 on is not counted, though a stop already requested is still
  // reported.
  if (x < static_cast<float>(width - kEdgeBand) && y < static_cast<float>(height - kEdgeBand))
    CountMouseMove(state, flags, x, y);
  return flags.StopRequested;
}

}  // namespace orbelune
