#pragma once
// A trap runs statements one at a time. A statement that raises a code from the
// trap's silent list is passed over; any other code goes to the reporter with
// the trap's context label. Either way the next statement runs. An exception
// of the standard library counts as the code it stands for (standard_error.h).
//
//   ErrorTrap trap{"Show - Make_DCs", {kInvalidCall, kOverflow, kInvalidPropertyValue}};
//   trap([&] { canvas.SetFontSize(size); });
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime_error.h"
#include "core/standard_error.h"

namespace orbelune {

// Who is told about a reported error. The program installs ReportError (the
// message box); tests install a recorder.
using ErrorReporter = void (*)(std::string_view context, const RuntimeError& error);
void SetErrorReporter(ErrorReporter reporter);
ErrorReporter CurrentErrorReporter();

class ErrorTrap {
 public:
  ErrorTrap(std::string_view context, std::initializer_list<std::int32_t> silentCodes)
      : context_(context), silent_(silentCodes) {}

  // A trap that reports nothing: every failing statement is skipped.
  static ErrorTrap Silent() { return ErrorTrap(); }

  // From now on each code is reported only the first time it is raised, until
  // ForgetReported(): for statements that run every frame (or every size) and
  // would otherwise fail the same way, with a message box each time, forever.
  ErrorTrap& ReportingEachCodeOnce() {
    onceEach_ = true;
    return *this;
  }
  void ForgetReported() const { reported_.clear(); }

  template <class Statement>
  void operator()(Statement&& statement) const {
    try {
      statement();
    } catch (const std::exception& e) {
      Handle(AsRuntimeError(e));
    }
  }

 private:
  ErrorTrap() : silentAll_(true) {}
  void Handle(const RuntimeError& error) const;

  std::string context_;
  std::vector<std::int32_t> silent_;
  bool silentAll_ = false;
  bool onceEach_ = false;
  mutable std::vector<std::int32_t> reported_;  // the codes already reported
};

}  // namespace orbelune
