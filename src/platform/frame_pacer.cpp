#include "platform/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/toolkit.h"

namespace orbelune {

FramePacer::FramePacer() : FramePacer(&MonotonicSeconds, &WaitForEvents) {}

void FramePacer::BeforePresent(double period) {
  const Clock clock = clock_;
  const Wait wait = wait_;
  const double now = clock();
  const double due = beat_ + period;
  if (!onBeat_ || due <= now) {
    // The first frame, or a late one: shown at once, in the period it is in.
    beat_ = onBeat_ ? due + std::floor((now - due) / period) * period : now;
    onBeat_ = true;
    return;
  }
  beat_ = due;
  if (due - now <= kEarly) return;
  // Handlers that run inside the wait may delete this pacer: from here on
  // only locals are used.
  for (double t = now; t < due; t = clock()) wait(due - t);
}

double FramePacer::SecondsUntilDue(double period) const {
  if (!onBeat_) return 0.0;
  return std::max(0.0, beat_ + period - kEarly - clock_());
}

}  // namespace orbelune
