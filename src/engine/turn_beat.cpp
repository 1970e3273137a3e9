#include "engine/turn_beat.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/toolkit.h"

namespace orbelune {

TurnBeat::TurnBeat() : TurnBeat(&MonotonicSeconds, &WaitForEvents) {}

TurnBeat::TurnBeat(Clock clock, Wait wait) : clock_(std::move(clock)), wait_(std::move(wait)) {}

double TurnBeat::SecondsUntilPass() const {
  return started_ ? std::max(0.0, pass_ - clock_()) : 0.0;
}

void TurnBeat::Take() {
  const double now = clock_();
  if (!started_ || now - next_ > kMostBehind * kPeriod) next_ = now;
  started_ = true;
  next_ += kPeriod;
  pass_ = next_;
}

bool TurnBeat::Presents(double secondsUntilShown) const {
  return clock_() + secondsUntilShown + kMargin <= next_;
}

void TurnBeat::AwaitShown(double secondsUntilShown) {
  // A microsecond more leaves ties and rounding behind: the pass then finds
  // the window ready, not a hair before.
  const double shown = clock_() + secondsUntilShown + 1e-6;
  if (shown > pass_ && shown + kMargin <= next_ + kPeriod) pass_ = shown;
}

}  // namespace orbelune
