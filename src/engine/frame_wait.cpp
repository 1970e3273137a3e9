#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {

// The real time at which a single-precision reading of the clock seconds,
// less `start`, first reaches `delay`, given the exact clock seconds `exact`.
// Late in the day a reading steps by up to 7.8 ms, far more than the delays
// of a run: waiting for the delay alone would wake many times before the
// reading moves.
double SecondsUntilElapsed(float start, float delay, double exact) {
  auto reached = [&](float reading) { return reading - start >= delay; };
  float due = start + delay;
  while (!reached(due)) due = std::nextafter(due, HUGE_VALF);
  for (float before = std::nextafter(due, -HUGE_VALF); reached(before);
       before = std::nextafter(due, -HUGE_VALF)) {
    due = before;
  }
  // A reading rounds to the nearest value: `due` is read from half-way below
  // it on (a microsecond more leaves ties and rounding behind).
  const double from = (static_cast<double>(std::nextafter(due, -HUGE_VALF)) + due) / 2.0 + 1e-6;
  return from - exact;
}

}  // namespace

void Engine::FrameWait(float delay) {
  WaitOnClock(delay, [this] { return SecondsUntilFrameDue(presentDC_); }, &WaitForEvents);
}

// Waits `delay` seconds on the clock seconds while handling window events.
// Each turn reads the clock between two yields as the rules do; where they
// spin, the second yield of a turn here blocks on the event queue until the
// reading will have moved far enough, so a wait costs no CPU and wakes once
// unless an event comes first (which ends the block at once). When what
// comes next is due only later (`untilNext`: the window's next frame, or
// the frame loop's next pass), the block lasts until then: the frame drawn
// after it is shown without a wait of its own.
void Engine::WaitOnClock(float delay, const std::function<double()>& untilNext,
                         const Block& block) {
  if (flags_.StopRequested || delay <= 0.0f || FrameWaitBusy) return;
  FrameWaitBusy = true;
  const float day = 24.0f * 60.0f * 60.0f;
  float start = ClockReading();
  float elapsed = 0.0f;
  do {
    YieldInFrameLoop();
    const double exact = clock_();
    const float now = static_cast<float>(exact);
    if (now < start) start = start - day;  // the clock has passed midnight
    elapsed = now - start;
    if (elapsed < delay && !flags_.StopRequested && !flags_.MouseExit) {
      block(std::max(SecondsUntilElapsed(start, delay, exact), untilNext()));
    } else {
      YieldInFrameLoop();
    }
  } while (elapsed < delay && !flags_.StopRequested && !flags_.MouseExit);
  FrameWaitBusy = false;
}

}  // namespace orbelune
