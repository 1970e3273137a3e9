#pragma once
// When the frame loop takes its turns: one every 1/60 s on a clock that
// never jumps, whatever the display's refresh. A turn moves the objects by
// the fixed steps of the motion, so the show flies as fast on every display.
//
// A turn's frame goes to a window only when that window takes it before the
// next turn is due: on a display slower than the turns, the turns in between
// move the objects without drawing, and each refresh shows the latest turn.
// A faster display shows every turn once, as soon as it is drawn.
//
// The next pass starts when the next turn is due, or later within that
// turn's time when a window that will take its frame takes frames only then:
// the frame is drawn just as the window is ready for it, with one wake-up.
// A pass that comes late catches up the turns it missed, without drawing
// them; one later than kMostBehind turns (a long stall, a nested dialog)
// starts a new beat instead, and the time lost is not made up.
#include <functional>

namespace orbelune {

class TurnBeat {
 public:
  using Clock = std::function<double()>;             // seconds, never jumping
  using Wait = std::function<void(double seconds)>;  // blocks until an event or the time is up

  static constexpr double kPeriod = 1.0 / 60.0;
  static constexpr int kMostBehind = 6;
  // A window that takes frames this close before the next turn gets that
  // turn's frame instead: the two would be drawn for the same refresh.
  static constexpr double kMargin = 0.002;

  TurnBeat();  // MonotonicSeconds, WaitForEvents
  TurnBeat(Clock clock, Wait wait);

  // The seconds until the next pass may take its turn (0: now).
  double SecondsUntilPass() const;
  // The pass takes the turn that is due.
  void Take();
  // Whether a window that would show a frame presented now `secondsUntilShown`
  // from now is to get this turn's frame.
  bool Presents(double secondsUntilShown) const;
  // After the turn: a window of the pass shows its next frame only
  // `secondsUntilShown` from now; the next pass waits for it when that is
  // within the next turn's time.
  void AwaitShown(double secondsUntilShown);
  // Forgets the beat (nothing was drawn for a while): the next turn is due at once.
  void Restart() { started_ = false; }
  // Blocks, handling events, for at most `seconds`.
  void Block(double seconds) const { wait_(seconds); }

 private:
  Clock clock_;
  Wait wait_;
  bool started_ = false;
  double next_ = 0.0;  // when the next turn is due
  double pass_ = 0.0;  // when the next pass starts: next_ or later
};

}  // namespace orbelune
