// The settings dialog and the About box at the scales people set: at 120 and
// 144 dots an inch every text fits its control. Each scale is a Wine session
// of its own that starts at it (own_session.sh): Wine 10 takes the screen's
// dots an inch once a session, so a test cannot change them for the programs
// it starts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scr_process.h"
#include "about/about_layout.h"
#include "setup/setup_control.h"

namespace orbelune::test {
namespace {

constexpr double kStart = 60;
constexpr double kEnd = 30;

// The dots an inch of the session this test runs in.
DWORD SessionDpi() {
  const HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return static_cast<DWORD>(dpi);
}

// The scale of the test: the session's, which the test checks first.
class ScrScale : public ::testing::TestWithParam<DWORD> {
 protected:
  void SetUp() override {
    ASSERT_EQ(SessionDpi(), GetParam())
        << "the Wine session was not started at this scale (own_session.sh starts one)";
  }
};

struct FontLook {
  double points;
  bool bold;
};

// A font of the layouts' face at the given scale (another process's font
// handles cannot be read here).
LOGFONTW LayoutFont(FontLook look, DWORD dpi) {
  LOGFONTW font{};
  font.lfHeight = -static_cast<LONG>(std::lround(look.points * dpi / 72.0));
  font.lfWeight = look.bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  wcscpy(font.lfFaceName, L"MS Sans Serif");
  return font;
}

FontLook SetupFont(int id) {
  const auto control = SetupControlOfId(id);
  if (control == SetupControl::Command2) return {12, false};
  if (control == SetupControl::Frame1_0 || control == SetupControl::Frame1_1 ||
      control == SetupControl::Frame1_2)
    return {8.25, true};
  return {8.25, false};
}

FontLook AboutFont(int id) {
  if (id >= 10 && id < 14) {
    const auto& look = about_layout::kLabel1[static_cast<std::size_t>(id - 10)];
    return {look.points, look.bold};
  }
  return {about_layout::kFormPoints, true};
}

// The texts of `window`'s children that their font does not fit into the
// room the control gives them: "id: text" each.
std::vector<std::string> ClippedTexts(HWND window, const std::function<FontLook(int)>& fontOf,
                                      DWORD dpi) {
  std::vector<std::string> clipped;
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t text[256] = {};
    ::SendMessageW(child, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    wchar_t cls[32] = {};
    ::GetClassNameW(child, cls, 32);
    const std::wstring kind = cls;
    const LONG style = ::GetWindowLongW(child, GWL_STYLE);
    if (!*text || kind == L"Edit") continue;
    const LOGFONTW font = LayoutFont(fontOf(::GetDlgCtrlID(child)), dpi);
    RECT room{};
    ::GetClientRect(child, &room);
    // What the control itself keeps: a button's edges, a check box's box, a
    // frame's corner.
    if (kind == L"Button") {
      const LONG type = style & 0xF;
      if (type == BS_GROUPBOX)
        room.right -= 16;
      else if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX)
        room.right -= ::GetSystemMetrics(SM_CXMENUCHECK) + 3;
      else
        ::InflateRect(&room, -3, -3);
    }
    const HDC dc = ::GetDC(child);
    const HFONT mine = ::CreateFontIndirectW(&font);
    const HGDIOBJ old = ::SelectObject(dc, mine);
    RECT needed{0, 0, room.right - room.left, 0};
    const bool wraps = kind == L"Static" && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP;
    ::DrawTextW(dc, text, -1, &needed,
                DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    ::SelectObject(dc, old);
    ::DeleteObject(mine);
    ::ReleaseDC(child, dc);
    if (needed.right > room.right - room.left || needed.bottom > room.bottom - room.top) {
      std::string line = std::to_string(::GetDlgCtrlID(child)) + ": ";
      for (const wchar_t* c = text; *c; ++c) line += static_cast<char>(*c < 128 ? *c : '?');
      line += " needs " + std::to_string(needed.right) + "x" + std::to_string(needed.bottom) +
              ", has " + std::to_string(room.right - room.left) + "x" +
              std::to_string(room.bottom - room.top);
      clipped.push_back(line);
    }
  }
  return clipped;
}

TEST_P(ScrScale, NoTextOfTheSettingsDialogOrTheAboutBoxIsClipped) {
  const DWORD dpi = GetParam();
  LoneCopy copy;
  std::unique_ptr<ScrProcess> setup;
  const HWND dialog = StartSetupDialog(copy, setup);
  ASSERT_NE(dialog, nullptr);
  PumpFor(1);
  EXPECT_EQ(ClippedTexts(dialog, SetupFont, dpi), std::vector<std::string>{})
      << "the dialog at " << dpi;
  ::PostMessageW(::GetDlgItem(dialog, ControlIdOf(SetupControl::CommandAbout)), BM_CLICK, 0, 0);
  const HWND about = WaitForWindow(L"Orbelune 32-bit for Win '95, NT", kStart);
  ASSERT_NE(about, nullptr);
  PumpFor(1);
  // The client area that holds the layout: the outer 5265 less the frame
  // it was drawn with.
  RECT client{};
  ::GetClientRect(about, &client);
  EXPECT_NEAR(client.right, (5265.0 - 96) * dpi / 1440, 1.0) << "laid out at " << dpi;
  EXPECT_EQ(ClippedTexts(about, AboutFont, dpi), std::vector<std::string>{})
      << "the About box at " << dpi;
  ::PostMessageW(about, WM_COMMAND, IDOK, 0);
  PumpFor(0.5);
  ::PostMessageW(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(setup->EndsWithin(kEnd));
}

// The show draws at the monitor's device pixels whatever the scale: its
// window is the screen's mode, never a scaled-up smaller one.
TEST_P(ScrScale, TheShowCoversTheScreensDevicePixelsAtEveryScale) {
  DEVMODEW mode{};
  mode.dmSize = sizeof(mode);
  ASSERT_TRUE(::EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode));
  const DWORD dpi = GetParam();
  ScrProcess show("/s");
  const HWND window = WaitForWindow(L"Orbelune", kStart);
  ASSERT_NE(window, nullptr);
  PumpFor(1);
  RECT r{};
  ::GetWindowRect(window, &r);
  EXPECT_EQ(r.right - r.left, static_cast<LONG>(mode.dmPelsWidth)) << "at " << dpi;
  EXPECT_EQ(r.bottom - r.top, static_cast<LONG>(mode.dmPelsHeight)) << "at " << dpi;
  ::PostMessageW(window, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_TRUE(show.EndsWithin(kEnd));
}

// Named by their dots an inch: own_session.sh picks a session's tests by it.
INSTANTIATE_TEST_SUITE_P(Dpi, ScrScale, ::testing::Values(96u, 120u, 144u),
                         [](const ::testing::TestParamInfo<DWORD>& scale) {
                           return std::to_string(scale.param);
                         });

}  // namespace
}  // namespace orbelune::test
