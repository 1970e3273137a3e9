/*
 * Turns an error into a message box text or a line for standard error. ErrorMessageText looks the
 * code up in a table of fixed texts and otherwise builds a general sentence around the context;
 * ReportError shows the result, while PrintError bypasses the table.
 */
#include "process/report_error.h"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/message_box.h"
#include "process/program.h"

namespace orbelune {
namespace {

// Each text starts with a blank because the code's digits go directly in front: 7 gives "7 Out of
// memory."
constexpr std::array<std::pair<std::int32_t, std::string_view>, 7> kOwnMessages{{
    {7, " Out of memory."},
    {480, " Out of memory."},
    {53, " A required file has been moved, or no longer exists.  Please re-install the screensaver."},
    {321, " A required file has been moved, or no longer exists.  Please re-install the screensaver."},
    {68, " Could not access the selected drive."},
    {76, " Screensaver directory no longer exists."},
    {367, " Cannot load the file MSGHOO32.OCX.  Please re-install the screensaver to restore this file."},
}};

constexpr std::int32_t kSilentHelpCode = 3718;

}  // namespace

std::string ErrorMessageText(std::int32_t code, std::string_view context) {
  for (const auto& [c, text] : kOwnMessages)
    if (c == code) return std::to_string(code) + std::string(text);
  // A non-negative number gets a blank where the minus sign would stand: "( 13 " but "(-5 ".
  const std::string number = code < 0 ? std::to_string(code) : " " + std::to_string(code);
  return "Error in " + std::string(context) + " (" + number + " " +
         std::string(ErrorDescription(code)) +
         ").  Please report this error so we can update the program.";
}

void ReportError(std::string_view context, const RuntimeError& error) {
  const std::string message = ErrorMessageText(error.code, context);
  if (error.code == kSilentHelpCode) return;
  MsgBox(message, MB_ICONEXCLAMATION, kProgramTitle);
}

void PrintError(std::string_view context, const RuntimeError& error) {
  const std::string_view description = ErrorDescription(error.code);
  // A string_view need not end in a zero byte, so its length goes along as the precision of %.*s.
  std::fprintf(stderr, "orbelune: %.*s: error %d: %.*s\n", static_cast<int>(context.size()),
               context.data(), error.code, static_cast<int>(description.size()),
               description.data());
}

}  // namespace orbelune
