// The About box of orbelune.scr as a user meets it: opened from the settings
// dialog, measured and driven from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "scr_process.h"
#include "setup/setup_control.h"

namespace orbelune::test {
namespace {

// The longest waits: kStart for the About box to appear, kEnd for the program to end once its
// dialog is told to close.
constexpr double kStart = 60;
constexpr double kEnd = 30;
constexpr wchar_t kCaption[] = L"Orbelune 32-bit for Win '95, NT";
constexpr wchar_t kLinkHint[] =
    L"If you have Net Access and a browser, click here to go to Tavlin System's Web site.";
constexpr int kLabelId = 10;  // Label1(i) is 10 + i

// The screen's pixel (0x00RRGGBB) at a point of a window's client area.
std::uint32_t PixelAt(HWND window, int x, int y) {
  POINT p{x, y};
  ::ClientToScreen(window, &p);
  // The right and bottom edges of a RECT are exclusive, so adding 1 to each takes in exactly one
  // pixel. at(0) throws if no pixel came back, which fails the test instead of reading past the
  // end.
  return ScreenPixels(RECT{p.x, p.y, p.x + 1, p.y + 1}).at(0);
}

// The system's mouse moved over the middle of a window.
void PointerOver(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  MovePointerTo((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Each test gets its own running program with the settings dialog and the About box already open.
// The tests hold only window handles of that other process and work it through messages, the
// pointer and pixels read from the screen.
class ScrAbout : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_ = StartSetupDialog(copy_, setup_);
    ASSERT_NE(dialog_, nullptr);
    ::PostMessageW(::GetDlgItem(dialog_, ControlIdOf(SetupControl::CommandAbout)), BM_CLICK, 0, 0);
    // The click was posted, not sent, so the test does not wait for it to be handled and is free
    // to look for the box by its caption.
    about_ = WaitForWindow(kCaption, kStart);
    ASSERT_NE(about_, nullptr);
    PumpFor(1);
  }
  void TearDown() override {
    // Closed from the inside out: the box, then the dialog, then the wait for the process. The
    // null checks matter because googletest calls TearDown even when an ASSERT in SetUp has
    // failed.
    if (about_ != nullptr) ::PostMessageW(about_, WM_COMMAND, IDOK, 0);
    PumpFor(0.5);
    if (dialog_ != nullptr) ::PostMessageW(dialog_, WM_CLOSE, 0, 0);
    if (setup_) {
      EXPECT_TRUE(setup_->EndsWithin(kEnd));
    }
  }
  HWND Label(int index) const { return ::GetDlgItem(about_, kLabelId + index); }
  // The hints for the About box appear in a label of the settings dialog, not in the box itself.
  std::wstring Status() const {
    return TextOf(::GetDlgItem(dialog_, ControlIdOf(SetupControl::Label4)));
  }

  // Declared before the process so that it is destroyed after it.
  LoneCopy copy_;
  std::unique_ptr<ScrProcess> setup_;
  HWND dialog_ = nullptr, about_ = nullptr;
};

double TwipsPerPixel() {
  // A twip is 1/1440 inch, so at 96 dots an inch a pixel is 15 twips.
  const HDC screen = ::GetDC(nullptr);
  const double twipsPerPixel = 1440.0 / ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);
  return twipsPerPixel;
}

// The client area holds the layout (the outer 5265 x 2355 less the frame it
// was drawn with), and OK, the lowest control, lies whole inside it.
void ExpectTheClientAreaHoldsTheLayout(HWND about) {
  const double twipsPerPixel = TwipsPerPixel();
  RECT client{};
  ::GetClientRect(about, &client);
  // At 15 twips a pixel this is 5169 / 15 = 344.6 wide and 2031 / 15 = 135.4 high; the tolerance
  // of one pixel covers rounding either way.
  EXPECT_NEAR(client.right, (5265 - 96) / twipsPerPixel, 1.0);
  EXPECT_NEAR(client.bottom, (2355 - 324) / twipsPerPixel, 1.0);
  RECT ok{};
  ::GetWindowRect(::GetDlgItem(about, IDOK), &ok);
  ::MapWindowPoints(nullptr, about, reinterpret_cast<POINT*>(&ok), 2);
  EXPECT_LE(ok.bottom, client.bottom) << "OK is cut";
  // 1995 / 15 = 133, about two pixels above the lower edge of the client area.
  EXPECT_NEAR(ok.bottom, 1995 / twipsPerPixel, 1.0);
}

TEST_F(ScrAbout, TheBoxHasItsSizeBorderLogoButtonAndColoursAndSitsInTheMiddleOfTheScreen) {
  RECT outer{};
  ::GetWindowRect(about_, &outer);
  const double twipsPerPixel = TwipsPerPixel();
  ExpectTheClientAreaHoldsTheLayout(about_);
  const LONG style = ::GetWindowLongW(about_, GWL_STYLE);
  EXPECT_NE(style & WS_THICKFRAME, 0) << "a sizable border";
  // All three bits have to be clear, since any one of them left set makes the result differ from
  // 0.
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0) << "no control box";
  EXPECT_NEAR((outer.left + outer.right) / 2.0, ::GetSystemMetrics(SM_CXSCREEN) / 2.0, 1.0);
  EXPECT_NEAR((outer.top + outer.bottom) / 2.0, ::GetSystemMetrics(SM_CYSCREEN) / 2.0, 1.0);

  EXPECT_EQ(TextOf(::GetDlgItem(about_, IDOK)), L"&OK");
  // At 15 twips a pixel this is the point 4, 120, near the lower left corner.
  const int x = static_cast<int>(60 / twipsPerPixel), y = static_cast<int>(1800 / twipsPerPixel);
  EXPECT_EQ(PixelAt(about_, x, y), 0xC0C0C0u) << "the background";

  const HWND logo = ::FindWindowExW(about_, nullptr, L"OrbeluneLogo", nullptr);
  ASSERT_NE(logo, nullptr) << "no logo";
  RECT area{};
  ::GetWindowRect(logo, &area);
  ::InflateRect(&area, -2, -2);
  // The area was drawn in by two pixels on each side, so the logo's outermost edge is not counted
  // as sky or lettering.
  const auto pixels = ScreenPixels(area);
  const auto blue = std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) {
    // Strong blue with little red: 0x0000FF counts, while white, 0xFFFFFF, has too much red.
    return (p & 0xFF) > 0xC0 && (p >> 16 & 0xFF) < 0x80;
  });
  EXPECT_GT(Lit(pixels), 0);
  // Pixels that are not lit have to make up more than half of the logo.
  EXPECT_GT(static_cast<int>(pixels.size()) - Lit(pixels), static_cast<int>(pixels.size()) / 2)
      << "black sky";
  EXPECT_GT(blue, 50) << "the name flies in blue";
  EXPECT_EQ(PixelAt(Label(3), 2, 2), 0xC0C0C0u) << "the link's normal look";
}

TEST_F(ScrAbout, ThePointerWritesHintsAndTheLinkKeepsItsLookOnTheWayToOk) {
  PointerOver(Label(3));
  EXPECT_EQ(Status(), kLinkHint);
  EXPECT_EQ(PixelAt(Label(3), 3, 3), 0xC0FFFFu) << "the highlighted look";
  // Another label clears both the hint and the highlight, so the link's look depends on the
  // pointer reaching something that handles it.
  PointerOver(Label(2));
  EXPECT_EQ(Status(), L"");
  EXPECT_EQ(PixelAt(Label(3), 3, 3), 0xC0C0C0u) << "the normal look";
  // Highlighted once more, so that the move to OK starts from a state that would visibly change if
  // OK reacted to the pointer.
  PointerOver(Label(3));
  PointerOver(::GetDlgItem(about_, IDOK));
  EXPECT_EQ(Status(), kLinkHint) << "OK has no pointer handler";
  EXPECT_EQ(PixelAt(Label(3), 3, 3), 0xC0FFFFu);
  RECT client{};
  ::GetClientRect(about_, &client);
  // The right and bottom of the client area lie one past its last pixel, so three less is inside
  // the box itself and not on its sizable border.
  POINT corner{client.right - 3, client.bottom - 3};
  ::ClientToScreen(about_, &corner);
  MovePointerTo(corner.x, corner.y);
  EXPECT_EQ(Status(), L"About this program");
}

// The frame of Windows 10 and 11 (a caption of 22 pixels and a padded
// border of 4) around the same client area: the frame metrics of the
// user's profile, read by the program as it starts.
TEST(ScrAboutFrame, UnderAnotherFrameTheClientAreaStillHoldsTheLayout) {
  HKEY metrics = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", 0,
                              nullptr, 0, KEY_ALL_ACCESS, nullptr, &metrics, nullptr),
            ERROR_SUCCESS);
  const struct {
    const wchar_t* name;
    // -330 is 22 pixels and -60 is 4.
    const wchar_t* value;  // -15 times the pixels at 96 dots an inch
  } windows10[] = {{L"CaptionHeight", L"-330"}, {L"PaddedBorderWidth", L"-60"}};
  std::wstring before[2];
  // Keeps each old value before writing the new one. An entry stays empty when there was no value
  // to read, which tells the loop at the end to delete instead of restore.
  for (std::size_t i = 0; i < 2; ++i) {
    wchar_t old[64] = L"";
    // Counted in bytes, and overwritten by the query with the length it found, so it is set afresh
    // for each value.
    DWORD size = sizeof old;
    if (::RegQueryValueExW(metrics, windows10[i].name, nullptr, nullptr,
                           reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS)
      before[i] = old;
    ::RegSetValueExW(metrics, windows10[i].name, 0, REG_SZ,
                     reinterpret_cast<const BYTE*>(windows10[i].value),
                     static_cast<DWORD>((wcslen(windows10[i].value) + 1) * sizeof(wchar_t)));
  }
  {
    // The inner block ends the process and removes its copy before the old metrics are put back.
    LoneCopy copy;
    std::unique_ptr<ScrProcess> setup;
    const HWND dialog = StartSetupDialog(copy, setup);
    ASSERT_NE(dialog, nullptr);
    ::PostMessageW(::GetDlgItem(dialog, ControlIdOf(SetupControl::CommandAbout)), BM_CLICK, 0, 0);
    const HWND about = WaitForWindow(kCaption, kStart);
    ASSERT_NE(about, nullptr);
    PumpFor(1);
    // With the new metrics the outer height exceeds the client height by at least 22 + 2 x 4 = 30
    // pixels. Without this check the layout test could pass under the ordinary frame and prove
    // nothing.
    RECT outer{}, client{};
    ::GetWindowRect(about, &outer);
    ::GetClientRect(about, &client);
    // The caption and the padded border above and below it.
    EXPECT_GE((outer.bottom - outer.top) - client.bottom, 22 + 2 * 4) << "not the frame set";
    ExpectTheClientAreaHoldsTheLayout(about);
    ::PostMessageW(about, WM_COMMAND, IDOK, 0);
    PumpFor(0.5);
    ::PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(setup->EndsWithin(kEnd));
  }
  // Puts the user's profile back as it was, so that programs started later do not get this frame.
  for (std::size_t i = 0; i < 2; ++i) {
    if (before[i].empty())
      ::RegDeleteValueW(metrics, windows10[i].name);
    else
      ::RegSetValueExW(metrics, windows10[i].name, 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(before[i].c_str()),
                       static_cast<DWORD>((before[i].size() + 1) * sizeof(wchar_t)));
  }
  ::RegCloseKey(metrics);
}

// The box has no Cancel button: Esc, wherever the focus is, leaves it open,
// and only OK closes it.
TEST_F(ScrAbout, EscapeLeavesTheBoxOpen) {
  // Key messages go to the window with the focus, so Esc is posted straight to a button and to a
  // label in turn.
  for (const HWND focus : {::GetDlgItem(about_, IDOK), Label(3)}) {
    ::PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 0);
    ::PostMessageW(focus, WM_KEYUP, VK_ESCAPE, 0);
  }
  // Gives a box that wrongly reacts to Esc the time to close before it is looked at.
  PumpFor(1);
  EXPECT_TRUE(::IsWindowVisible(about_));
  ::PostMessageW(about_, WM_COMMAND, IDOK, 0);
  PumpFor(1);
  EXPECT_FALSE(::IsWindowVisible(about_)) << "OK still closes it";
  // Already closed here, so TearDown must not post another OK to the old handle.
  about_ = nullptr;
}

}  // namespace
}  // namespace orbelune::test
