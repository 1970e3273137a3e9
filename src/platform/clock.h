#pragma once
namespace orbelune {

// Seconds since local midnight, with at least millisecond resolution, in single
// precision as the program's rules use it.
float ClockSeconds();
// The same seconds in double precision: when the single-precision reading
// will next change.
double ExactClockSeconds();

// Seconds on a clock that never jumps, for pacing.
double MonotonicSeconds();

}  // namespace orbelune
