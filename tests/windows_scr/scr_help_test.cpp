// F1 in orbelune.scr: help in the settings dialog, one more key in the show.
// A copy of the program in a folder of its own has no help file beside it,
// so F1 says where it looked (and opens no browser).
#include <gtest/gtest.h>

#include <string>

#include "scr_process.h"

namespace orbelune::test {
namespace {

constexpr double kStart = 60;  // seconds for a program to come up
constexpr double kEnd = 30;

TEST(ScrHelp, F1InTheSettingsDialogSaysWhereTheHelpFileWasLookedFor) {
  LoneCopy copy;
  ASSERT_TRUE(copy.Copied());
  ScrProcess setup("/c", copy.Program());
  const HWND dialog = WaitForWindow(L"Orbelune Setup", kStart);
  ASSERT_NE(dialog, nullptr);
  ::PostMessageW(dialog, WM_KEYDOWN, VK_F1, 0);
  const HWND box = WaitForWindow(L"Orbelune Help", kStart);
  ASSERT_NE(box, nullptr) << "F1 opened nothing";
  const std::wstring wide = MessageBoxPrompt(box, kStart);
  const std::string prompt(wide.begin(), wide.end());  // the test's paths are ASCII
  EXPECT_NE(prompt.find(copy.Folder() + "\\orbelune.hlp"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("man orbelune"), std::string::npos) << "no manual page on Windows";
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  for (int i = 0; i < kEnd * 10 && ::IsWindow(box); ++i) PumpFor(0.1);
  EXPECT_FALSE(::IsWindow(box));
  // The close box closes the dialog without saving.
  ::PostMessageW(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(setup.EndsWithin(kEnd));
  EXPECT_EQ(setup.ExitCode(), 0u);
}

TEST(ScrHelp, F1EndsTheShowLikeAnyKeyAndOpensNoHelp) {
  LoneCopy copy;
  ASSERT_TRUE(copy.Copied());
  ScrProcess show("/s", copy.Program());
  const HWND window = WaitForWindow(L"Orbelune", kStart);
  ASSERT_NE(window, nullptr);
  PumpFor(2);
  ::PostMessageW(window, WM_KEYDOWN, VK_F1, 0);
  EXPECT_TRUE(show.EndsWithin(kEnd));
  EXPECT_EQ(show.ExitCode(), 0u);
  EXPECT_EQ(::FindWindowW(nullptr, L"Orbelune Help"), nullptr);
}

}  // namespace
}  // namespace orbelune::test
