// The settings dialog of orbelune.scr asked for by a window, as the system's
// screen-saver settings ask with /c:HWND: owned by that window, which takes
// no input meanwhile, and brought forward when asked again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "scr_process.h"

namespace orbelune::test {
namespace {

constexpr double kStart = 60;
constexpr double kEnd = 30;

HWND TestWindow(const wchar_t* caption, int x) {
  const HWND window = ::CreateWindowExW(0, L"STATIC", caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x,
                                        10, 300, 200, nullptr, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr);
  PumpFor(0.3);
  return window;
}

bool ForegroundBecomes(HWND window, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 20); ++i) {
    if (::GetForegroundWindow() == window) return true;
    PumpFor(0.05);
  }
  return ::GetForegroundWindow() == window;
}

TEST(ScrSettingsOwner, TheAskingWindowOwnsTheDialogAndAskingAgainBringsItForward) {
  // The system's screen-saver settings, played by a window of the test.
  const HWND asker = TestWindow(L"Screen Saver Settings", 10);
  ASSERT_NE(asker, nullptr);
  const std::string ask = "/c:" + std::to_string(reinterpret_cast<std::uintptr_t>(asker));
  LoneCopy copy;
  ASSERT_TRUE(copy.Copied());
  copy.WriteSettings("[orbelune]\r\n");
  ScrProcess setup(ask, copy.Program());
  const HWND dialog = WaitForWindow(L"Orbelune Setup", kStart);
  ASSERT_NE(dialog, nullptr);
  PumpFor(1);
  EXPECT_EQ(::GetWindow(dialog, GW_OWNER), asker) << "not owned by the window that asked";
  EXPECT_FALSE(::IsWindowEnabled(asker)) << "the window that asked still takes input";

  // Another window comes in front; Settings... again brings the dialog back.
  const HWND other = TestWindow(L"Another program", 400);
  ::SetForegroundWindow(other);
  ASSERT_TRUE(ForegroundBecomes(other, 5));
  ScrProcess again(ask, copy.Program());
  EXPECT_TRUE(again.EndsWithin(kStart)) << "a second dialog stays";
  EXPECT_TRUE(ForegroundBecomes(dialog, 5)) << "the open dialog did not come forward";

  ::PostMessageW(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(setup.EndsWithin(kEnd));
  EXPECT_TRUE(::IsWindowEnabled(asker)) << "the window that asked takes no input again";
  ::DestroyWindow(other);
  ::DestroyWindow(asker);
}

}  // namespace
}  // namespace orbelune::test
