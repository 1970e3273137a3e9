#pragma once
// The cadence of presented frames: one frame per display refresh, on a fixed
// beat. Before each present the pacer waits for the next beat, and the beat
// after it is one period later (not one period after the wait returned), so
// the time spent between frames (drawing, the engine's own wait) is absorbed
// by the beat instead of being added to it. A frame that comes after its beat
// is presented at once, counted in the refresh period it landed in, and the
// next one waits for the period after that: a stall skips beats instead of
// being followed by a burst of frames, and no period ever gets two frames.
// A frame that comes at most `kEarly` before its beat is presented at once,
// on that beat: a wait of the caller's that ends `SecondsUntilDue` from now
// (the engine's own wait between frames) then lets the next frame be drawn
// and shown without a second wait, one wake-up a frame instead of two.
//
//   FramePacer pacer;                      // MonotonicSeconds, WaitForEvents
//   pacer.BeforePresent(1.0 / 60.0);       // returns at the frame's beat
//
// The wait handles window-system events, and handlers may delete the pacer's
// owner: BeforePresent touches no member once its wait has begun.
namespace orbelune {

class FramePacer {
 public:
  using Clock = double (*)();             // seconds on a clock that never jumps
  using Wait = void (*)(double seconds);  // blocks until an event or the time is up

  FramePacer();
  FramePacer(Clock clock, Wait wait) : clock_(clock), wait_(wait) {}

  // How early a frame may come and still be shown at once, on its beat.
  static constexpr double kEarly = 0.001;

  // Waits until the frame about to be presented is due.
  void BeforePresent(double period);
  // The seconds until a frame would be shown without waiting (0: at once).
  double SecondsUntilDue(double period) const;
  // Forgets the beat: the next frame is due at once and starts a new one.
  void Restart() { onBeat_ = false; }

 private:
  Clock clock_;
  Wait wait_;
  bool onBeat_ = false;  // false until the first frame
  double beat_ = 0.0;    // the start of the period of the last frame
};

}  // namespace orbelune
