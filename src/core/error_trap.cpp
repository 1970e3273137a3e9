/*
 * Decides whether an error caught by a trap is dropped or handed to the one reporter that all
 * traps share.
 */
#include "core/error_trap.h"

#include <algorithm>

namespace orbelune {
namespace {
ErrorReporter gReporter = nullptr;
}

void SetErrorReporter(ErrorReporter reporter) { gReporter = reporter; }
ErrorReporter CurrentErrorReporter() { return gReporter; }

void ErrorTrap::Handle(const RuntimeError& error) const {
  if (silentAll_) return;
  if (std::find(silent_.begin(), silent_.end(), error.code) != silent_.end()) return;
  if (onceEach_) {
    if (std::find(reported_.begin(), reported_.end(), error.code) != reported_.end()) return;
    // Noted before the reporter runs, so the same code raised meanwhile through this trap stays
    // quiet.
    reported_.push_back(error.code);
  }
  if (gReporter) gReporter(context_, error);
}

}  // namespace orbelune
