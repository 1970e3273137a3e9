// The settings dialog of orbelune.scr driven from outside, as a user's keys
// reach it: the focus order every form shares, the scroll bars over their
// number boxes, and when a number box is checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scr_process.h"
#include "setup/setup_control.h"

namespace orbelune::test {
namespace {

constexpr double kStart = 60;  // seconds for a program to come up
constexpr double kEnd = 30;

// The dialog's control ids, as the shared control list gives them.
constexpr int Id(SetupControl c) { return ControlIdOf(c); }
constexpr int kOk = Id(SetupControl::CommandOk), kCancel = Id(SetupControl::CommandCancel),
              kPreview = Id(SetupControl::CommandPreview), kAbout = Id(SetupControl::CommandAbout),
              kText3 = Id(SetupControl::Text3), kChkShad = Id(SetupControl::ChkShad),
              kCmdFont = Id(SetupControl::CmdFont), kCmdColor = Id(SetupControl::CmdColor),
              kThumb = Id(SetupControl::Command2), kText2 = Id(SetupControl::Text2),
              kChkStarfield = Id(SetupControl::ChkStarfield),
              kChkStarColor = Id(SetupControl::ChkStarColor), kText1 = Id(SetupControl::Text1),
              kVScroll1 = Id(SetupControl::VScroll1), kText4 = Id(SetupControl::Text4),
              kVScroll2 = Id(SetupControl::VScroll2), kTrack = Id(SetupControl::Label3),
              kTrackLine = Id(SetupControl::Label5), kTicks = Id(SetupControl::Shape3);

// The id of the control that has the focus once it has moved away from
// `from` (0 when it does not within a few seconds).
int FocusAfter(HWND dialog, HWND from) {
  for (int i = 0; i < 100; ++i) {
    const HWND now = Focused(dialog);
    if (now != nullptr && now != from) return ::GetDlgCtrlID(now);
    PumpFor(0.05);
  }
  return 0;
}

class ScrSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_ = StartSetupDialog(copy_, setup_);
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override {
    if (dialog_ != nullptr) ::PostMessageW(dialog_, WM_CLOSE, 0, 0);
    if (setup_) {
      EXPECT_TRUE(setup_->EndsWithin(kEnd));
    }
  }
  HWND Control(int id) const { return ::GetDlgItem(dialog_, id); }

  LoneCopy copy_;
  std::unique_ptr<ScrProcess> setup_;
  HWND dialog_ = nullptr;
};

TEST_F(ScrSetup, TabGoesThroughTheControlsInTheSharedOrder) {
  const std::vector<int> order = {kChkShad, kCmdFont,  kCmdColor, kThumb,    kText2,   kChkStarfield,
                                  kChkStarColor, kText1, kVScroll1, kText4, kVScroll2, kOk,
                                  kAbout,   kCancel,   kPreview,  kText3};
  ASSERT_EQ(::GetDlgCtrlID(Focused(dialog_)), kText3);
  for (int expected : order) {
    const HWND from = Focused(dialog_);
    ::PostMessageW(from, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(FocusAfter(dialog_, from), expected);
  }
}

TEST_F(ScrSetup, EachScrollBarLiesOverItsNumberBox) {
  for (const auto& [bar, box] : {std::pair{kVScroll1, kText1}, std::pair{kVScroll2, kText4}}) {
    RECT barRect{}, boxRect{};
    ::GetWindowRect(Control(bar), &barRect);
    ::GetWindowRect(Control(box), &boxRect);
    RECT overlap{};
    EXPECT_TRUE(::IntersectRect(&overlap, &barRect, &boxRect)) << "the layout puts the bar on the box";
    POINT middle{(overlap.left + overlap.right) / 2, (overlap.top + overlap.bottom) / 2};
    ::ScreenToClient(dialog_, &middle);
    EXPECT_EQ(::ChildWindowFromPointEx(dialog_, middle, CWP_SKIPINVISIBLE), Control(bar))
        << "the scroll bar " << bar << " is hidden under its box";
  }
}

// Black pixels in the middle row of a control's rectangle on the screen.
int BlackInMiddleRow(HWND control) {
  RECT area{};
  ::GetWindowRect(control, &area);
  area.top = (area.top + area.bottom) / 2;
  area.bottom = area.top + 1;
  const std::vector<std::uint32_t> row = ScreenPixels(area);
  return static_cast<int>(std::count(row.begin(), row.end(), 0u));
}

// The slider's line and tick strip lie inside its track's rectangle and show
// through it: the line sunken (the system's shadow colour), the strip black vertical
// lines on the dialog's grey; a click on either still reaches the track.
TEST_F(ScrSetup, TheSliderShowsItsLineAndTicksOverTheTrack) {
  const auto colours = [](HWND control) {
    RECT area{};
    ::GetWindowRect(control, &area);
    const std::vector<std::uint32_t> pixels = ScreenPixels(area);
    return std::set<std::uint32_t>(pixels.begin(), pixels.end());
  };
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);  // 0x00BBGGRR
  const std::uint32_t shadowPixel =
      GetRValue(shadow) << 16 | GetGValue(shadow) << 8 | GetBValue(shadow);
  bool line = false, ticks = false;
  // The dialog paints a moment after it comes up; a busy machine makes it later.
  for (int i = 0; i < 100 && !(line && ticks); ++i) {
    PumpFor(0.1);
    line = colours(Control(kTrackLine)).count(shadowPixel) != 0;
    ticks = BlackInMiddleRow(Control(kTicks)) >= 10;  // the thumb alone has two
  }
  EXPECT_TRUE(line) << "no sunken line";
  EXPECT_TRUE(ticks) << "no black lines across the strip";
  for (int id : {kTrackLine, kTicks}) {
    RECT area{};
    ::GetWindowRect(Control(id), &area);
    POINT middle{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    ::ScreenToClient(dialog_, &middle);
    const HWND under = ::ChildWindowFromPointEx(dialog_, middle, CWP_SKIPINVISIBLE);
    EXPECT_EQ(::SendMessageW(under, WM_NCHITTEST, 0, 0) == HTTRANSPARENT ? kTrack
                                                                          : ::GetDlgCtrlID(under),
              kTrack)
        << "a click on control " << id << " misses the track";
  }
}

TEST_F(ScrSetup, TheScrollBarsStepTheirNumberByOneInsideTheRange) {
  const auto scroll = [&](int bar, WORD request) {
    ::SendMessageW(dialog_, WM_VSCROLL, MAKEWPARAM(request, 0),
                   reinterpret_cast<LPARAM>(Control(bar)));
  };
  scroll(kVScroll1, SB_LINEUP);
  scroll(kVScroll1, SB_PAGEUP);
  EXPECT_EQ(TextOf(Control(kText1)), L"17");
  scroll(kVScroll1, SB_PAGEDOWN);
  EXPECT_EQ(TextOf(Control(kText1)), L"16");
  for (int i = 0; i < 6; ++i) scroll(kVScroll2, SB_LINEUP);
  EXPECT_EQ(TextOf(Control(kText4)), L"10") << "held at the top of the range";
}

TEST_F(ScrSetup, ANumberOutsideItsRangeIsRejectedWhenTheBoxIsLeftAndTheBoxGetsItBack) {
  const HWND box = Control(kText1);
  ::SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"3"));
  ::PostMessageW(Focused(dialog_), WM_KEYDOWN, VK_TAB, 0);  // Text3 to chkShad: checks nothing
  EXPECT_EQ(FocusAfter(dialog_, Control(kText3)), kChkShad);
  PumpFor(1);
  EXPECT_EQ(::FindWindowW(nullptr, L"SCRNSAVE:Orbelune 32"), nullptr) << "a box never left was checked";

  // The box gets the focus, then loses it to the next control: now it is checked.
  for (int i = 0; i < 7; ++i) {
    const HWND from = Focused(dialog_);
    ::PostMessageW(from, WM_KEYDOWN, VK_TAB, 0);
    FocusAfter(dialog_, from);
  }
  ASSERT_EQ(::GetDlgCtrlID(Focused(dialog_)), kText1);
  ::PostMessageW(box, WM_KEYDOWN, VK_TAB, 0);
  const HWND message = WaitForWindow(L"SCRNSAVE:Orbelune 32", kStart);
  ASSERT_NE(message, nullptr) << "no rejection";
  EXPECT_NE(MessageBoxPrompt(message, kStart).find(L"between 5 and 99"), std::wstring::npos);
  ::PostMessageW(message, WM_COMMAND, IDOK, 0);
  for (int i = 0; i < 100 && ::IsWindow(message); ++i) PumpFor(0.1);
  for (int i = 0; i < 100 && ::GetDlgCtrlID(Focused(dialog_)) != kText1; ++i) PumpFor(0.05);
  EXPECT_EQ(::GetDlgCtrlID(Focused(dialog_)), kText1) << "the focus is back in the box";
  EXPECT_EQ(TextOf(box), L"15") << "the box holds its accepted number again";
}

}  // namespace
}  // namespace orbelune::test
