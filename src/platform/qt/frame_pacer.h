#pragma once
// The cadence of presented frames: one frame per display refresh, on a fixed
// beat. Each present is followed by a wait until the end of its refresh
// period, and the next period starts where that one ended (not where the wait
// returned), so the time a frame takes to draw is absorbed by the beat
// instead of being added to it. A frame that comes after its period is over
// waits for the end of the period it landed in: a stall skips beats instead
// of being followed by a burst of frames, and a machine too slow for every
// refresh shows a frame every second one (every third ...), evenly.
//
//   FramePacer pacer;                      // MonotonicSeconds, WaitForEvents
//   pacer.AfterPresent(1.0 / 60.0);        // returns once the period is over
//
// The wait handles window-system events, and handlers may delete the pacer's
// owner: AfterPresent touches no member once its wait has begun.
namespace orbelune {

class FramePacer {
 public:
  using Clock = double (*)();             // seconds on a clock that never jumps
  using Wait = void (*)(double seconds);  // blocks until an event or the time is up

  FramePacer();
  FramePacer(Clock clock, Wait wait) : clock_(clock), wait_(wait) {}

  // Waits until the refresh period of the frame just presented has ended.
  void AfterPresent(double period);
  // Forgets the beat: the next present starts a new one.
  void Restart() { onBeat_ = false; }

 private:
  double NextDeadline(double now, double period);

  Clock clock_;
  Wait wait_;
  bool onBeat_ = false;    // false until the first present
  double deadline_ = 0.0;  // end of the last presented frame's period
};

}  // namespace orbelune
