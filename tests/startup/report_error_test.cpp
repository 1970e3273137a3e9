/*
 * Checks the text made for an error code and the line printed to standard error. Some codes have
 * wording of their own, which leaves out the context; the others share a general sentence built
 * from the context, the code and its description.
 */
#include "process/report_error.h"

#include <gtest/gtest.h>

namespace orbelune {
namespace {

TEST(ErrorMessageTextTest, OwnMessagesAndTheGeneralOne) {
  const struct { int code; const char* context; const char* text; } cases[] = {
      {7, "Sub Main", "7 Out of memory."},
      {480, "Show - Load", "480 Out of memory."},
      {53, "x", "53 A required file has been moved, or no longer exists.  Please re-install the screensaver."},
      {321, "x", "321 A required file has been moved, or no longer exists.  Please re-install the screensaver."},
      {68, "x", "68 Could not access the selected drive."},
      {76, "x", "76 Screensaver directory no longer exists."},
      {367, "x", "367 Cannot load the file MSGHOO32.OCX.  Please re-install the screensaver to restore this file."},
      {13, "Sub Main", "Error in Sub Main ( 13 Type mismatch).  Please report this error so we can update the program."},
      {6, "Module1 - Show Image", "Error in Module1 - Show Image ( 6 Overflow).  Please report this error so we can update the program."},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorMessageText(c.code, c.context), c.text) << c.code;
}

// The general sentence keeps a place for the sign: 13 is written "( 13", while -5 fills that place
// and gives "(-5".
TEST(ErrorMessageTextTest, NegativeCodeHasNoBlankBeforeTheSign) {
  const std::string text = ErrorMessageText(-5, "Sub Main");
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(text.rfind("Error in Sub Main (-5 ", 0), 0u) << text;
}

TEST(PrintErrorTest, WritesOneLineToStandardError) {
  // Capturing has to start before the call; fetching the text ends it.
  testing::internal::CaptureStderr();
  PrintError("Show - Make_DCs", RuntimeError(13));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "orbelune: Show - Make_DCs: error 13: Type mismatch\n");
}

}  // namespace
}  // namespace orbelune
