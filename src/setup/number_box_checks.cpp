/*
 * Remembers which number box is owed a check and which rejection waits. TakeOwed clears the debt
 * as it hands it out, so one departure leads to one check.
 */
#include "setup/number_box_checks.h"

namespace orbelune {

std::optional<NumberBox> NumberBoxChecks::TakeOwed() {
  const std::optional<NumberBox> box = owed_;
  owed_.reset();
  return box;
}

std::optional<NumberBox> NumberBoxChecks::FocusMoved(std::optional<NumberBox> left, bool toCancel) {
  if (left && !refocusing_) owed_ = left;
  // Returning early keeps owed_: Pics left for Cancel comes out at the next move, even one that
  // starts from no number box.
  if (toCancel) return std::nullopt;
  return TakeOwed();
}

std::optional<NumberBox> NumberBoxChecks::ButtonActs(std::optional<NumberBox> focused) {
  if (!owed_) owed_ = focused;
  return TakeOwed();
}

bool NumberBoxChecks::Reject(NumberBox box, std::string_view message) {
  if (rejected_) return false;
  rejected_ = box;
  rejection_ = message;
  return true;
}

void NumberBoxChecks::RejectionDone() {
  owed_.reset();
  rejected_.reset();
}

void NumberBoxChecks::Forget() {
  owed_.reset();
  rejected_.reset();
}

}  // namespace orbelune
