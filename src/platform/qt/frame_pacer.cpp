#include "platform/qt/frame_pacer.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/toolkit.h"

namespace orbelune {

FramePacer::FramePacer() : FramePacer(&MonotonicSeconds, &WaitForEvents) {}

double FramePacer::NextDeadline(double now, double period) {
  if (!onBeat_) {
    onBeat_ = true;
    deadline_ = now + period;
  } else {
    deadline_ += period;
    // Late: the periods that went by without a frame are skipped.
    if (deadline_ <= now) deadline_ += (std::floor((now - deadline_) / period) + 1.0) * period;
  }
  return deadline_;
}

void FramePacer::AfterPresent(double period) {
  const Clock clock = clock_;
  const Wait wait = wait_;
  const double deadline = NextDeadline(clock(), period);
  // Handlers that run inside the wait may delete this pacer: from here on
  // only locals are used.
  for (double now = clock(); now < deadline; now = clock()) wait(deadline - now);
}

}  // namespace orbelune
