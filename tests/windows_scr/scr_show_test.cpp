// The full-screen show and the preview of orbelune.scr, started as Windows
// starts a screen saver. Waits are generous: Wine is slow to start a program
// on a busy machine.
#include <gtest/gtest.h>
#include <time.h>

#include <fstream>
#include <string>

#include "scr_process.h"

namespace orbelune::test {
namespace {

constexpr double kStart = 60;  // seconds for a program to come up
constexpr double kEnd = 30;

RECT Screen() {
  return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

TEST(ScrShow, CoversTheScreenAnimatesAndEndsOnAKey) {
  ScrProcess show("/s");
  const HWND window = WaitForWindow(L"Orbelune", kStart);
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < kStart * 2 && Lit(ScreenPixels(Screen())) < 100; ++i) PumpFor(0.5);
  RECT r{};
  ::GetWindowRect(window, &r);
  const RECT screen = Screen();
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, screen.right);
  EXPECT_EQ(r.bottom, screen.bottom);
  const auto first = ScreenPixels(screen);
  PumpFor(1);
  const auto second = ScreenPixels(screen);
  EXPECT_GT(Lit(second), 100) << "the message and the stars are on the screen";
  EXPECT_GT(Differences(first, second), 100) << "the picture moves";

  // A second show ends at once, with no window of its own.
  ScrProcess again("/s");
  EXPECT_TRUE(again.EndsWithin(kStart));
  EXPECT_EQ(again.ExitCode(), 0u);
  EXPECT_EQ(::FindWindowW(nullptr, L"Orbelune"), window);

  // A key press ends the show (the system gives the key to the topmost show).
  ::SetForegroundWindow(window);
  ::PostMessageW(window, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_TRUE(show.EndsWithin(kEnd));
  EXPECT_EQ(show.ExitCode(), 0u);
}

// A setting that does not read (hand-edited) is reported while the show
// loads, and once the box is answered the load goes on and the show runs.
TEST(ScrShow, AfterAnErrorBoxWhileLoadingTheShowStillRuns) {
  for (const char* setting : {"UserColor=abc", "UserFntBd=maybe"}) {
    SCOPED_TRACE(setting);
    LoneCopy copy;
    ASSERT_TRUE(copy.Copied());
    copy.WriteSettings(std::string("[orbelune]\r\n") + setting + "\r\n");
    ScrProcess show("/s", copy.Program());
    const HWND box = WaitForWindow(L"SCRNSAVE:Orbelune 32", kStart);
    ASSERT_NE(box, nullptr) << "no error box";
    EXPECT_FALSE(MessageBoxPrompt(box, kStart).empty());
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    const HWND window = WaitForWindow(L"Orbelune", kStart);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < kStart * 2 && !::IsWindowVisible(window); ++i) PumpFor(0.5);
    EXPECT_TRUE(::IsWindowVisible(window)) << "no show came up";
    EXPECT_FALSE(show.EndsWithin(5)) << "the show ended by itself";
    EXPECT_GT(Lit(ScreenPixels(Screen())), 100) << "nothing flies";
    ::SetForegroundWindow(window);
    ::PostMessageW(window, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(show.EndsWithin(kEnd));
  }
}

// Another program that takes the foreground ends the show, as it ends any
// system screen saver: a show left behind it would have no keyboard.
TEST(ScrShow, AnotherProgramTakingTheForegroundEndsTheShow) {
  ScrProcess show("/s");
  const HWND window = WaitForWindow(L"Orbelune", kStart);
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < 100 && ::GetForegroundWindow() != window; ++i) PumpFor(0.1);
  PumpFor(1);
  const HWND other = ::CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"Another program",
                                       WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr,
                                       ::GetModuleHandleW(nullptr), nullptr);
  ::SetForegroundWindow(other);
  PumpFor(0.5);
  EXPECT_TRUE(show.EndsWithin(kEnd)) << "the show stays up behind another program";
  ::DestroyWindow(other);
}

// Plays the Display Properties dialog: a window with a small picture area,
// whose handle goes after /p; later it asks the picture to close and goes.
class PreviewHost {
 public:
  PreviewHost() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = L"OrbeluneTestHost";
    ::RegisterClassW(&wc);
    outer_ = ::CreateWindowExW(WS_EX_TOPMOST, L"OrbeluneTestHost", L"Test host", WS_POPUP | WS_VISIBLE,
                               100, 100, 400, 300, nullptr, nullptr, wc.hInstance, nullptr);
    monitor_ = ::CreateWindowExW(0, L"OrbeluneTestHost", L"", WS_CHILD | WS_VISIBLE, 100, 80, 152,
                                 112, outer_, nullptr, wc.hInstance, nullptr);
    PumpFor(1);
  }
  ~PreviewHost() {
    if (::IsWindow(outer_)) ::DestroyWindow(outer_);
  }
  HWND outer() const { return outer_; }
  HWND monitor() const { return monitor_; }
  RECT OuterOnScreen() const {
    RECT r{};
    ::GetWindowRect(outer_, &r);
    return r;
  }
  RECT MonitorOnScreen() const {
    RECT r{};
    ::GetWindowRect(monitor_, &r);
    return r;
  }
  void Destroy() { ::DestroyWindow(outer_); }

 private:
  HWND outer_ = nullptr, monitor_ = nullptr;
};

// The pixels of the host outside its picture area, as 0 (white) or 1.
std::vector<std::uint32_t> Outside(const PreviewHost& host) {
  const RECT outer = host.OuterOnScreen(), inner = host.MonitorOnScreen();
  auto pixels = ScreenPixels(outer);
  const int width = outer.right - outer.left;
  for (int y = inner.top - outer.top; y < inner.bottom - outer.top; ++y)
    for (int x = inner.left - outer.left; x < inner.right - outer.left; ++x)
      pixels[static_cast<std::size_t>(y) * width + x] = 0x00FFFFFF;
  return pixels;
}

// What one process draws into another's child window never reaches the screen
// under Wine, and the system's way of reading a window's pixels does not cross
// processes there either: the frames the preview reports (its frame log) tell
// that it draws.
TEST(ScrPreview, DrawsOnlyInsideItsWindowAndEndsOnWmClose) {
  wchar_t folder[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, folder);
  const std::wstring log = std::wstring(folder) + L"orbelune-preview-frames.log";
  ::DeleteFileW(log.c_str());
  ::SetEnvironmentVariableW(L"ORBELUNE_FRAME_LOG", log.c_str());
  PreviewHost host;
  const auto before = Outside(host);
  ScrProcess preview("/p " + std::to_string(reinterpret_cast<std::uintptr_t>(host.monitor())));
  ::SetEnvironmentVariableW(L"ORBELUNE_FRAME_LOG", nullptr);
  const HWND picture = WaitForChild(host.monitor(), kStart);
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(WaitForWindow(L"Orbelune Preview", kStart), nullptr);
  RECT r{};
  ::GetClientRect(picture, &r);
  EXPECT_EQ(r.right, 152);
  EXPECT_EQ(r.bottom, 112);
  EXPECT_EQ(Differences(before, Outside(host)), 0) << "nothing is drawn outside the picture";

  PumpFor(2);
  // A second preview ends at once.
  ScrProcess again("/p " + std::to_string(reinterpret_cast<std::uintptr_t>(host.monitor())));
  EXPECT_TRUE(again.EndsWithin(kStart));

  ::SendMessageW(picture, WM_CLOSE, 0, 0);
  host.Destroy();
  EXPECT_TRUE(preview.EndsWithin(kEnd));
  EXPECT_EQ(preview.ExitCode(), 0u);
  std::ifstream frames(log.c_str());
  int count = 0;
  double first = 0, last = 0;
  for (double t; frames >> t; ++count) (count == 0 ? first : last) = t;
  EXPECT_GT(count, 30) << "the preview presents a frame a refresh while it runs";
  EXPECT_GT(last - first, 1.0) << "for as long as it runs";
  frames.close();
  ::DeleteFileW(log.c_str());
}

// Wall-clock seconds, as the frame log writes them.
double Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The Display Properties dialog hidden or minimised: the preview presents
// nothing until it is shown again, then goes on.
TEST(ScrPreview, PresentsNothingWhileItsWindowIsHiddenOrMinimised) {
  const struct {
    const char* how;
    int hide, show;
  } cases[] = {{"hidden", SW_HIDE, SW_SHOWNA}, {"minimised", SW_MINIMIZE, SW_RESTORE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const std::wstring log = std::wstring(folder) + L"orbelune-hidden-frames.log";
    ::DeleteFileW(log.c_str());
    ::SetEnvironmentVariableW(L"ORBELUNE_FRAME_LOG", log.c_str());
    PreviewHost host;
    ScrProcess preview("/p " + std::to_string(reinterpret_cast<std::uintptr_t>(host.monitor())));
    ::SetEnvironmentVariableW(L"ORBELUNE_FRAME_LOG", nullptr);
    const HWND picture = WaitForChild(host.monitor(), kStart);
    ASSERT_NE(picture, nullptr);
    PumpFor(2);
    const double hiddenAt = Now();
    ::ShowWindow(host.outer(), c.hide);
    PumpFor(3);
    const double shownAt = Now();
    ::ShowWindow(host.outer(), c.show);
    PumpFor(2);
    ::SendMessageW(picture, WM_CLOSE, 0, 0);
    host.Destroy();
    EXPECT_TRUE(preview.EndsWithin(kEnd));
    std::ifstream in(log.c_str());
    int before = 0, hidden = 0, after = 0;
    for (double t; in >> t;) {
      if (t < hiddenAt)
        ++before;
      else if (t >= hiddenAt + 0.5 && t < shownAt)
        ++hidden;
      else if (t >= shownAt)
        ++after;
    }
    in.close();
    ::DeleteFileW(log.c_str());
    EXPECT_GT(before, 10) << "no frames before";
    EXPECT_EQ(hidden, 0) << "frames were presented while nobody could see them";
    EXPECT_GT(after, 10) << "it did not go on once shown again";
  }
}

// Settings whose colour does not read bring a message box while the text is
// built; a preview told to stop, or whose window goes, must not wait for
// someone to answer it.
TEST(ScrPreview, AStopEndsThePreviewEvenWhileAMessageBoxWaits) {
  for (const bool closeRequest : {false, true}) {
    SCOPED_TRACE(closeRequest ? "close request" : "preview window gone");
    LoneCopy copy;
    ASSERT_TRUE(copy.Copied());
    copy.WriteSettings("[orbelune]\r\nUserColor=green\r\n");
    PreviewHost host;
    ScrProcess preview("/p " + std::to_string(reinterpret_cast<std::uintptr_t>(host.monitor())),
                       copy.Program());
    const HWND picture = WaitForChild(host.monitor(), kStart);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(WaitForWindow(L"SCRNSAVE:Orbelune 32", kStart), nullptr) << "no message box came up";
    if (closeRequest) ::SendMessageW(picture, WM_CLOSE, 0, 0);
    host.Destroy();
    EXPECT_TRUE(preview.EndsWithin(kEnd));
    EXPECT_EQ(preview.ExitCode(), 0u);
    EXPECT_EQ(::FindWindowW(nullptr, L"SCRNSAVE:Orbelune 32"), nullptr);
  }
}

TEST(ScrPreview, EndsWhenItsWindowIsDestroyedWithoutAWord) {
  PreviewHost host;
  ScrProcess preview("/p " + std::to_string(reinterpret_cast<std::uintptr_t>(host.monitor())));
  ASSERT_NE(WaitForChild(host.monitor(), kStart), nullptr);
  for (int i = 0; i < kStart * 2 && Lit(ScreenPixels(host.MonitorOnScreen())) == 0; ++i)
    PumpFor(0.5);
  host.Destroy();
  EXPECT_TRUE(preview.EndsWithin(kEnd));
  EXPECT_EQ(preview.ExitCode(), 0u);
}

// The NT family protects a screen saver with the logon password and has no
// screen-saver password to change: /a says so instead of reporting that the
// system's password-change service is missing.
TEST(ScrPassword, SlashATellsThatTheLogonPasswordProtectsTheShow) {
  ScrProcess change("/a " + std::to_string(reinterpret_cast<std::uintptr_t>(::GetDesktopWindow())));
  const HWND box = WaitForWindow(L"SCRNSAVE:Orbelune 32", kStart);
  ASSERT_NE(box, nullptr);
  const std::wstring prompt = MessageBoxPrompt(box, kStart);
  EXPECT_NE(prompt.find(L"logon password"), std::wstring::npos);
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(change.EndsWithin(kEnd));
  EXPECT_EQ(change.ExitCode(), 0u);
}

TEST(ScrPreview, EndsAtOnceForAHandleThatNamesNoWindow) {
  ScrProcess preview("/p 12345");
  EXPECT_TRUE(preview.EndsWithin(kStart));
  EXPECT_EQ(preview.ExitCode(), 0u);
}

}  // namespace
}  // namespace orbelune::test
