#pragma once
// Turning an error into a message for the user.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime_error.h"

namespace orbelune {

// The message for an error code raised under the given context label.
std::string ErrorMessageText(std::int32_t code, std::string_view context);

// Shows that message in an exclamation box captioned with the program title and
// waits for OK; code 3718 shows nothing.
void ReportError(std::string_view context, const RuntimeError& error);

// For modes where no one could answer a message box (no display, or under a
// screen-saver daemon): writes "orbelune: context: error N: description" to
// standard error.
void PrintError(std::string_view context, const RuntimeError& error);

}  // namespace orbelune
