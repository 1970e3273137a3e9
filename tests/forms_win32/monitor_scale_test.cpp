// The settings dialog and the About box moved onto a monitor of twice the
// scale: the system tells the window with WM_DPICHANGED (only ever to a
// window of its own thread, so the forms run here), and each lays itself out
// again at the new monitor's pixels: its size, every control and the fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <windows.h>

#include "setup/frm_setup.h"
#include "setup/setup_control.h"

namespace orbelune {
namespace {

struct Look {
  ::SIZE client{};
  ::SIZE outer{};
  ::SIZE button{};
  ::LONG fontHeight = 0;
};

Look LookOf(::HWND window, ::HWND button) {
  Look look;
  ::RECT r{};
  ::GetClientRect(window, &r);
  look.client = {r.right, r.bottom};
  ::GetWindowRect(window, &r);
  look.outer = {r.right - r.left, r.bottom - r.top};
  ::GetWindowRect(button, &r);
  look.button = {r.right - r.left, r.bottom - r.top};
  ::LOGFONTW font{};
  const auto handle = reinterpret_cast<::HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0));
  if (handle != nullptr) ::GetObjectW(handle, sizeof(font), &font);
  look.fontHeight = std::abs(font.lfHeight);
  return look;
}

// Where a control lies in its window's client area.
::POINT PlaceOf(::HWND control) {
  ::RECT r{};
  ::GetWindowRect(control, &r);
  ::POINT p{r.left, r.top};
  ::ScreenToClient(::GetParent(control), &p);
  return p;
}

// What the system does when a window's monitor changes to `dpi`: the
// suggested frame is the old one scaled by the ratio of the scales.
void MoveToScale(::HWND window, int fromDpi, int toDpi) {
  ::RECT frame{};
  ::GetWindowRect(window, &frame);
  ::RECT suggested{frame.left, frame.top,
                 frame.left + (frame.right - frame.left) * toDpi / fromDpi,
                 frame.top + (frame.bottom - frame.top) * toDpi / fromDpi};
  ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(toDpi, toDpi),
                 reinterpret_cast<::LPARAM>(&suggested));
}

// `size` is what the form's layout gives: the client area of both.
void ExpectDoubled(::SIZE Look::*size, const Look& before, const Look& after, const char* form) {
  EXPECT_NEAR((after.*size).cx, 2 * (before.*size).cx, 2) << form;
  EXPECT_NEAR((after.*size).cy, 2 * (before.*size).cy, 2) << form;
  EXPECT_NEAR(after.button.cx, 2 * before.button.cx, 2) << form << "'s OK button";
  EXPECT_NEAR(after.button.cy, 2 * before.button.cy, 2) << form << "'s OK button";
  EXPECT_NEAR(after.fontHeight, 2 * before.fontHeight, 1) << form << "'s font";
}

// Steps run one a timer tick, inside whichever modal loop is up.
std::vector<std::function<bool()>> steps;
std::size_t nextStep = 0;
int ticks = 0;

void CALLBACK Tick(::HWND, ::UINT, ::UINT_PTR, ::DWORD) {
  if (++ticks > 200) {  // 40 s: something never came up; end the run
    ADD_FAILURE() << "step " << nextStep << " never came";
    for (const wchar_t* cls : {L"OrbeluneAbout", L"OrbeluneSetup"})
      if (::HWND w = ::FindWindowW(cls, nullptr)) ::PostMessageW(w, WM_CLOSE, 0, 0);
    return;
  }
  if (nextStep < steps.size() && steps[nextStep]()) ++nextStep;
}

::HWND Shown(const wchar_t* cls) {
  ::HWND w = ::FindWindowW(cls, nullptr);
  return w != nullptr && ::IsWindowVisible(w) ? w : nullptr;
}

TEST(MonitorScale, TheDialogAndTheAboutBoxAreLaidOutAgainAtTheNewScale) {
  ::HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  steps = {
      [dpi] {
        ::HWND dialog = Shown(L"OrbeluneSetup");
        if (dialog == nullptr) return false;
        ::HWND ok = ::GetDlgItem(dialog, ControlIdOf(SetupControl::CommandOk));
        const Look before = LookOf(dialog, ok);
        ::HWND thumb = ::GetDlgItem(dialog, ControlIdOf(SetupControl::Command2));
        const ::POINT thumbBefore = PlaceOf(thumb);
        MoveToScale(dialog, dpi, 2 * dpi);
        ExpectDoubled(&Look::client, before, LookOf(dialog, ok), "the settings dialog");
        EXPECT_NEAR(PlaceOf(thumb).x, 2 * thumbBefore.x, 2) << "the speed's thumb";
        EXPECT_NEAR(PlaceOf(thumb).y, 2 * thumbBefore.y, 2) << "the speed's thumb";
        ::HWND about = ::GetDlgItem(dialog, ControlIdOf(SetupControl::CommandAbout));
        ::PostMessageW(dialog, WM_COMMAND,
                       MAKEWPARAM(ControlIdOf(SetupControl::CommandAbout), BN_CLICKED),
                       reinterpret_cast<::LPARAM>(about));
        return true;
      },
      [dpi] {
        ::HWND box = Shown(L"OrbeluneAbout");
        if (box == nullptr) return false;
        ::HWND ok = ::GetDlgItem(box, IDOK);
        const Look before = LookOf(box, ok);
        MoveToScale(box, dpi, 2 * dpi);
        ExpectDoubled(&Look::client, before, LookOf(box, ok), "the About box");
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
      },
      [] {
        if (Shown(L"OrbeluneAbout") != nullptr) return false;
        ::PostMessageW(::FindWindowW(L"OrbeluneSetup", nullptr), WM_CLOSE, 0, 0);
        return true;
      },
  };
  const ::UINT_PTR timer = ::SetTimer(nullptr, 0, 200, &Tick);
  ShowFrmSetupModal();
  ::KillTimer(nullptr, timer);
  EXPECT_EQ(nextStep, steps.size());
}

}  // namespace
}  // namespace orbelune
