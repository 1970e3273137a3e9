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
  if (gReporter) gReporter(context_, error);
}

}  // namespace orbelune
