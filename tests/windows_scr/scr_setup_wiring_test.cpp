// The Windows settings dialog hands its controls' events to the dialog's
// shared handlers: driven from outside as a user's clicks, keys and pointer
// reach it, it does what the Linux dialog does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "scr_process.h"
#include "setup/setup_control.h"

namespace orbelune::test {
namespace {

constexpr double kStart = 60;  // seconds for a program or a window to come up
constexpr double kEnd = 30;

// The colour most of a box's inside shows on the screen (0x00RRGGBB), its
// letters left aside.
std::uint32_t MainColour(HWND box) {
  RECT area{};
  ::GetWindowRect(box, &area);
  ::InflateRect(&area, -3, -3);
  // Only what no scroll bar covers.
  RECT bar{};
  ::GetWindowRect(::GetWindow(box, GW_HWNDPREV), &bar);
  if (bar.left > area.left && bar.left < area.right) area.right = bar.left;
  std::map<std::uint32_t, int> counts;
  for (std::uint32_t p : ScreenPixels(area))
    if (p != 0) ++counts[p];
  if (counts.empty()) return 0;
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

class ScrSetupWiring : public ::testing::Test {
 protected:
  // Opens the dialog of a lone copy with `settings` as its file.
  void Open(const std::string& settings = "[orbelune]\r\n") {
    dialog_ = StartSetupDialog(copy_, setup_, settings);
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override {
    if (dialog_ != nullptr && ::IsWindow(dialog_)) ::PostMessageW(dialog_, WM_CLOSE, 0, 0);
    if (setup_) {
      EXPECT_TRUE(setup_->EndsWithin(kEnd));
    }
  }
  HWND Control(SetupControl c) const { return ::GetDlgItem(dialog_, ControlIdOf(c)); }
  // The control with the focus, once it is `expected` (waiting a few seconds).
  std::optional<SetupControl> FocusBecomes(SetupControl expected) const {
    for (int i = 0; i < 100; ++i) {
      if (Focused(dialog_) == Control(expected)) break;
      PumpFor(0.05);
    }
    return SetupControlOfId(::GetDlgCtrlID(Focused(dialog_)));
  }
  void Key(UINT message, WPARAM key) {
    const LPARAM alt = message == WM_SYSKEYDOWN ? (1 << 29) : 0;
    ::PostMessageW(Focused(dialog_), message, key, alt | 1);
  }
  // Tab until `control` has the focus.
  void TabTo(SetupControl control) {
    for (int i = 0; i < 20 && Focused(dialog_) != Control(control); ++i) {
      const HWND from = Focused(dialog_);
      Key(WM_KEYDOWN, VK_TAB);
      for (int j = 0; j < 100 && Focused(dialog_) == from; ++j) PumpFor(0.05);
    }
    ASSERT_EQ(Focused(dialog_), Control(control));
  }
  // OK, and the settings file it wrote.
  std::string SaveWithOk() {
    ::PostMessageW(Control(SetupControl::CommandOk), BM_CLICK, 0, 0);
    EXPECT_TRUE(setup_->EndsWithin(kEnd));
    setup_.reset();
    dialog_ = nullptr;
    return copy_.ReadSettings();
  }

  LoneCopy copy_;
  std::unique_ptr<ScrProcess> setup_;
  HWND dialog_ = nullptr;
};

// 0x00RRGGBB of the dialog's number-box colours.
constexpr std::uint32_t kWhite = 0xFFFFFF, kLightCyan = 0xC0FFFF;

TEST_F(ScrSetupWiring, NumberBoxesAreLightCyanWhileTheyOrTheirBarsHaveTheFocusAndWhiteAfter) {
  Open();
  const HWND box = Control(SetupControl::Text1);
  TabTo(SetupControl::Text1);
  ::SendMessageW(box, EM_SETSEL, 0, 0);  // the colour, not the selection's
  PumpFor(0.5);
  EXPECT_EQ(MainColour(box), kLightCyan) << "the box has the focus";
  TabTo(SetupControl::VScroll1);
  PumpFor(0.5);
  EXPECT_EQ(MainColour(box), kLightCyan) << "its scroll bar has the focus";
  TabTo(SetupControl::Text4);
  PumpFor(0.5);
  EXPECT_EQ(MainColour(box), kWhite) << "neither has the focus any more";
}

TEST_F(ScrSetupWiring, ThePointerOverTheSampleNamesItInTheStatusLine) {
  Open();
  RECT sample{};
  ::GetWindowRect(Control(SetupControl::Picture1), &sample);
  MovePointerTo(sample.left + 20, (sample.top + sample.bottom) / 2);
  EXPECT_EQ(TextOf(Control(SetupControl::Label4)),
            L"Preview of how your text will appear in the screensaver");
}

TEST_F(ScrSetupWiring, AQuickDoubleClickOnACheckBoxTogglesItTwice) {
  Open("[orbelune]\r\nShadEnabl=0\r\n");
  const HWND shadow = Control(SetupControl::ChkShad);
  const LPARAM at = MAKELPARAM(5, 5);
  for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
    ::PostMessageW(shadow, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
  PumpFor(1);
  EXPECT_EQ(::SendMessageW(shadow, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_NE(SaveWithOk().find("ShadEnabl=0\r\n"), std::string::npos) << "the setting followed";
}

TEST_F(ScrSetupWiring, LoadingRewritesStoredFlagsAsMinusOne) {
  Open("[orbelune]\r\nShadEnabl=1\r\nStarEnabl=1\r\nStarColor=7\r\n");
  const std::string saved = SaveWithOk();
  for (const char* line : {"ShadEnabl=-1\r\n", "StarEnabl=-1\r\n", "StarColor=-1\r\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << " in\n" << saved;
}

TEST_F(ScrSetupWiring, TheDialogsKeysReachTheirControls) {
  Open();
  Key(WM_SYSKEYDOWN, 'W');
  EXPECT_EQ(FocusBecomes(SetupControl::Command2), SetupControl::Command2) << "Alt+W";
  TabTo(SetupControl::ChkShad);
  Key(WM_KEYDOWN, 'W');
  EXPECT_EQ(FocusBecomes(SetupControl::Text2), SetupControl::Text2) << "W";
  TabTo(SetupControl::ChkShad);
  Key(WM_KEYDOWN, 'D');
  EXPECT_EQ(FocusBecomes(SetupControl::Text1), SetupControl::Text1) << "D";
  TabTo(SetupControl::ChkShad);
  Key(WM_KEYDOWN, 'P');
  const HWND show = WaitForWindow(L"Orbelune", kStart);
  ASSERT_NE(show, nullptr) << "P starts no test run";
  PumpFor(1);
  ::PostMessageW(show, WM_KEYDOWN, VK_SPACE, 1);
  for (int i = 0; i < 200 && ::IsWindow(show); ++i) PumpFor(0.1);
  EXPECT_FALSE(::IsWindow(show));
}

TEST_F(ScrSetupWiring, TheFocusComesBackAfterTheChoosersAndTheAboutBox) {
  Open();
  const struct {
    SetupControl button;
    const wchar_t* caption;
  } windows[] = {{SetupControl::CmdFont, L"Font"},
                 {SetupControl::CmdColor, L"Color"},
                 {SetupControl::CommandAbout, L"Orbelune 32-bit for Win '95, NT"}};
  for (const auto& w : windows) {
    ::PostMessageW(Control(w.button), BM_CLICK, 0, 0);
    const HWND opened = WaitForWindow(w.caption, kStart);
    ASSERT_NE(opened, nullptr) << "no window " << ::GetDlgCtrlID(Control(w.button));
    PumpFor(0.5);
    ::PostMessageW(opened, WM_COMMAND, w.button == SetupControl::CommandAbout ? IDOK : IDCANCEL, 0);
    for (int i = 0; i < 100 && ::IsWindow(opened); ++i) PumpFor(0.1);
    EXPECT_EQ(FocusBecomes(w.button), w.button) << "after the window of button "
                                                << ::GetDlgCtrlID(Control(w.button));
  }
}

TEST_F(ScrSetupWiring, TheWindowHasNoMinimiseButtonAndNoTaskbarButton) {
  Open();
  const LONG style = ::GetWindowLongW(dialog_, GWL_STYLE);
  const LONG exStyle = ::GetWindowLongW(dialog_, GWL_EXSTYLE);
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  EXPECT_NE(style & WS_SYSMENU, 0) << "the close box stays";
  // The system gives a task-bar button to unowned windows and to those that
  // ask for one.
  EXPECT_EQ(exStyle & WS_EX_APPWINDOW, 0);
  EXPECT_TRUE(::GetWindow(dialog_, GW_OWNER) != nullptr || (exStyle & WS_EX_TOOLWINDOW) != 0);
}

}  // namespace
}  // namespace orbelune::test
