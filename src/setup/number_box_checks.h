#pragma once
// When the setup dialog's number boxes ("# of Pics", the speed box and "Star
// Ratio") are checked, the same for every platform's form:
// - a box is checked when the focus moves from it to another control of the
//   dialog, except Cancel (which ends the program anyway): a box left for
//   Cancel is owed its check until the focus next lands elsewhere or a button
//   acts;
// - a button (OK, also through Enter in a box; Preview, About, Font, Color)
//   first checks the box owed a check, or else the box that has the focus, so
//   a typed number is never silently lost, and does nothing while a rejection
//   waits;
// - one rejection at a time; giving the focus back to the rejected box checks
//   nothing, so two boxes that hold rejected numbers (a hand-edited file)
//   cannot send the focus and the messages back and forth;
// - focus that goes to another window (a message box, the show, the About
//   box) checks nothing: the form does not report it.
#include <optional>
#include <string>
#include <string_view>

namespace orbelune {

enum class NumberBox { Pics, Speed, Ratio };

class NumberBoxChecks {
 public:
  // The focus moved within the dialog from `left` (a number box, or none) to
  // another control, the Cancel button when `toCancel`: the box to check now.
  std::optional<NumberBox> FocusMoved(std::optional<NumberBox> left, bool toCancel);
  // A button is about to act while `focused` (a number box, or none) has the
  // focus: the box to check first.
  std::optional<NumberBox> ButtonActs(std::optional<NumberBox> focused);
  // After those checks: whether the button acts.
  bool MayAct() const { return !rejected_; }

  // A check refused what `box` holds: true when the form is now to show
  // `message` (no other rejection waits).
  bool Reject(NumberBox box, std::string_view message);
  std::optional<NumberBox> Rejected() const { return rejected_; }
  const std::string& Rejection() const { return rejection_; }
  // The rejection has been shown (or can no longer be): the box gets its
  // accepted value back, and then the focus, which the form gives between
  // Refocusing(true) and Refocusing(false).
  void RejectionDone();
  // While the form itself puts the focus back somewhere, moves check nothing.
  void Refocusing(bool on) { refocusing_ = on; }
  // The dialog closes without saving: nothing is checked any more.
  void Forget();

 private:
  std::optional<NumberBox> TakeOwed();

  std::optional<NumberBox> owed_;
  std::optional<NumberBox> rejected_;
  std::string rejection_;
  bool refocusing_ = false;
};

}  // namespace orbelune
