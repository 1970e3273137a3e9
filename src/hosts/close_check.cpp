/*
 * Lets a close of the show through at once or puts it to the password dialog, with the pointer
 * shown for the question and hidden again on refusal.
 */
#include "hosts/close_check.h"

#include "core/error_trap.h"
#include "platform/user.h"

namespace orbelune {
namespace {

constexpr int kCursorFar = 5;

// Asks the dialog; a dialog that cannot be shown at all counts as a refusal.
bool Verified(const std::function<int()>& verify) {
  std::int16_t result = 0;
  ErrorTrap::Silent()([&] { result = static_cast<std::int16_t>(verify()); });
  return result != 0;
}

}  // namespace

void HideCursorFully() {
  while (ShowCursor(false) >= -kCursorFar) {
  }
}

void ShowCursorFully() {
  while (ShowCursor(true) <= kCursorFar) {
  }
}

bool QueryCloseAllows(const CloseCheck& run, const std::function<int()>& verify) {
  ShowState& s = run.show;
  if (s.PasswordDialogOpen) return false;
  if (!s.ShowStarted || !PasswordsApply(s)) return true;
  ShowCursorFully();
  s.PasswordDialogOpen = true;
  const bool accepted = Verified(verify);
  s.PasswordDialogOpen = false;
  if (accepted) return true;
  // The request that led here may have set these; left standing, StopRequested would end the frame
  // loop at its next test despite the refusal.
  run.flags.StopRequested = false;
  run.exit.MoveCount = 0;
  run.flags.MouseExit = false;
  HideCursorFully();
  return false;
}

}  // namespace orbelune
