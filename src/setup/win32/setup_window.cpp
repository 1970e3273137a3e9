// frmSetup on Windows: the settings dialog as a Win32 window, every control
// at its place of the layout in twips, over the same rules as the Linux form
// (number boxes, speed slider, status line, message style, sample).
#include "setup/frm_setup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "about/win32/about_box.h"
#include "core/convert.h"
#include "core/error_trap.h"
#include "platform/comdlg.h"
#include "platform/message_box.h"
#include "platform/pointer.h"
#include "settings/settings_file.h"
#include "setup/message_style.h"
#include "setup/number_box_checks.h"
#include "setup/number_field.h"
#include "setup/setup_captions.h"
#include "setup/program_end.h"
#include "setup/setup_layout.h"
#include "setup/speed_slider.h"
#include "setup/status_line.h"
#include "setup/win32/sample_view.h"
#include "hosts/start_show.h"
#include "process/program.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/window_class.h"
#include "setup/win32/setup_controls.h"
#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {

namespace L = setup_layout;
using win32::ControlId;

constexpr UINT kShowRejection = WM_APP + 1;
constexpr UINT_PTR kRejectionTimer = 1;
constexpr COLORREF kGrey = 0x00C0C0C0;
constexpr COLORREF kCyan = 0x00FFFF00;
constexpr COLORREF kFocusedBox = 0x00FFFFC0;

class SetupWindow {
 public:
  SetupWindow() {
    const ::HDC screen = ::GetDC(nullptr);
    twipsPerPixel_ = 1440.0 / ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    ::RECT frame{0, 0, Px(L::kDialog.width), Px(L::kDialog.height)};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
    hwnd_ = win32::CreateFormWindow(L"OrbeluneSetup", win32::Wide(setup_captions::kDialog).c_str(), style, WS_EX_CONTROLPARENT,
                                    nullptr, this, &SetupWindow::Message,
                                    frame.right - frame.left, frame.bottom - frame.top);
    greyBrush_ = ::CreateSolidBrush(kGrey);
    cyanBrush_ = ::CreateSolidBrush(kCyan);
    focusBrush_ = ::CreateSolidBrush(kFocusedBox);
    controls_ = std::make_unique<win32::SetupControls>(hwnd_, twipsPerPixel_);
    sample_ = std::make_unique<win32::SampleView>(
        hwnd_, Px(L::kPicture1.left), Px(L::kPicture1.top), Px(L::kPicture1.width),
        Px(L::kPicture1.height), settings());
    win32::RegisterDialogWindow(hwnd_);
  }
  ~SetupWindow() {
    win32::UnregisterDialogWindow(hwnd_);
    sample_.reset();
    controls_.reset();
    ::DestroyWindow(hwnd_);
    for (::HGDIOBJ brush : {greyBrush_, cyanBrush_, focusBrush_}) ::DeleteObject(brush);
  }

  void ShowModal() {
    Load();
    ::ShowWindow(hwnd_, SW_SHOW);
    ::SetForegroundWindow(hwnd_);
    ::SetFocus(Control(ControlId::Text3));
    SetScreenPointer(PointerShape::Default);
    MSG message{};
    while (!closed_ && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (win32::TakeHelpKey(&message) || TakeTabKey(message) ||
          ::IsDialogMessageW(hwnd_, &message))
        continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }

 private:
  static Settings& settings() { return TheProgram().settings; }
  int Px(int twips) const { return static_cast<int>(std::lround(twips / twipsPerPixel_)); }
  ::HWND Control(ControlId id) const { return controls_->Get(id); }
  std::string Text(ControlId id) const { return controls_->Text(id); }
  void SetText(ControlId id, const std::string& text) { controls_->SetText(id, text); }
  bool Checked(ControlId id) const {
    return ::SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  // Centred, and every control set from the settings (each step that fails
  // is skipped).
  void Load() {
    const ErrorTrap quietly = ErrorTrap::Silent();
    Settings& s = settings();
    quietly([&] { Centre(); });
    quietly([&] {
      const InitialSlider state = InitialSliderState(s.Playspeed);
      SetText(ControlId::Text2, state.boxText);
      if (state.thumbOffset) MoveThumb(*state.thumbOffset);
    });
    quietly([&] { LoadNumber(ControlId::Text1, ControlId::VScroll1, kNumPicsRule, s.NumPics); });
    quietly([&] { LoadNumber(ControlId::Text4, ControlId::VScroll2, kStarRatioRule, s.NumStars); });
    quietly([&] { Check(ControlId::ChkShad, s.ShadEnabl != 0); });
    quietly([&] {
      Check(ControlId::ChkStarfield, s.StarEnabl != 0);
      EnableStarRatio(s.StarEnabl != 0);
    });
    quietly([&] { Check(ControlId::ChkStarColor, s.StarColor != 0); });
    quietly([&] { SetText(ControlId::Text3, s.UserText); });
  }
  void Centre() {
    ::RECT r{};
    ::GetWindowRect(hwnd_, &r);
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    ::SetWindowPos(hwnd_, nullptr, std::max(x, 0), std::max(y, 0), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void Check(ControlId id, bool on) {
    ::SendMessageW(Control(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  void LoadNumber(ControlId box, ControlId bar, const NumberFieldRule& rule, std::int16_t value) {
    SetText(box, DecimalText(value));
    SetBar(bar, rule, value);
  }
  // The bar runs over the negated numbers, so that its up arrow raises them.
  void SetBar(ControlId bar, const NumberFieldRule& rule, std::int32_t value) {
    if (FitsScrollBar(rule, value)) ::SetScrollPos(Control(bar), SB_CTL, -value, TRUE);
  }

  static LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    return static_cast<SetupWindow*>(self)->OnMessage(hwnd, message, w, l);
  }

  // Tab and Shift+Tab go through kFocusOrder, past what is disabled: the
  // order the windows lie in (a scroll bar over its box) is not the order
  // of the focus.
  bool TakeTabKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    if (message.hwnd == nullptr || ::GetAncestor(message.hwnd, GA_ROOT) != hwnd_) return false;
    const bool back = ::GetKeyState(VK_SHIFT) < 0;
    const auto here = controls_->IdOf(::GetFocus());
    const auto named = here ? win32::StatusControlOf(*here) : std::nullopt;
    const auto* at = named ? std::find(kFocusOrder.begin(), kFocusOrder.end(), *named)
                           : kFocusOrder.end();
    const int count = static_cast<int>(kFocusOrder.size());
    int index = at == kFocusOrder.end() ? (back ? 0 : count - 1)
                                        : static_cast<int>(at - kFocusOrder.begin());
    for (int step = 0; step < count; ++step) {
      index = (index + (back ? count - 1 : 1)) % count;
      const ::HWND next = Control(*win32::ControlIdOf(kFocusOrder[static_cast<std::size_t>(index)]));
      if (::IsWindowEnabled(next) && ::IsWindowVisible(next)) {
        ::SetFocus(next);
        break;
      }
    }
    return true;
  }
  LRESULT OnMessage(::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
      case WM_COMMAND:
        OnCommand(static_cast<ControlId>(LOWORD(w)), HIWORD(w));
        return 0;
      case WM_VSCROLL:
        OnScroll(reinterpret_cast<::HWND>(l), LOWORD(w));
        return 0;
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
        return Colour(reinterpret_cast<::HDC>(w), reinterpret_cast<::HWND>(l), kGrey, greyBrush_);
      case WM_CTLCOLOREDIT:
        return EditColour(reinterpret_cast<::HDC>(w), reinterpret_cast<::HWND>(l));
      case WM_ERASEBKGND: {
        ::RECT client{};
        ::GetClientRect(hwnd, &client);
        ::FillRect(reinterpret_cast<::HDC>(w), &client, static_cast<::HBRUSH>(greyBrush_));
        return TRUE;
      }
      case WM_SETCURSOR:
        if (HIWORD(l) == WM_MOUSEMOVE) ShowStatus(reinterpret_cast<::HWND>(w), StatusEvent::MouseMove);
        return ::DefWindowProcW(hwnd, message, w, l);
      case kShowRejection:
        ShowRejection();
        return 0;
      case WM_TIMER:
        if (w != kRejectionTimer) return ::DefWindowProcW(hwnd, message, w, l);
        ::KillTimer(hwnd, kRejectionTimer);
        ShowRejection();
        return 0;
      case win32::kThumbKey:
        OnThumbKey(static_cast<int>(w));
        return 0;
      case win32::kTrackPress:
      case win32::kThumbDrag:
        OnTrack(message, static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
        return 0;
      case WM_CLOSE:
        // The close box closes without saving; nothing is checked any more.
        checks_.Forget();
        closed_ = true;
        return 0;
      default:
        return ::DefWindowProcW(hwnd, message, w, l);
    }
  }

  LRESULT Colour(::HDC dc, ::HWND control, COLORREF back, ::HGDIOBJ brush) {
    if (control == Control(ControlId::StatusLine)) {
      back = kCyan;
      brush = cyanBrush_;
    }
    ::SetBkColor(dc, back);
    return reinterpret_cast<LRESULT>(brush);
  }
  LRESULT EditColour(::HDC dc, ::HWND box) {
    const bool focused = box == ::GetFocus() && box != Control(ControlId::Text3);
    ::SetBkColor(dc, focused ? kFocusedBox : kCyan);
    return reinterpret_cast<LRESULT>(focused ? focusBrush_ : cyanBrush_);
  }

  void ShowStatus(::HWND control, StatusEvent event) {
    const auto id = controls_->IdOf(control);
    if (!id || !::IsWindowEnabled(control)) return;
    if (const auto name = win32::StatusControlOf(*id)) {
      if (const auto text = StatusLineText(*name, event))
        SetText(ControlId::StatusLine, std::string(*text));
    }
  }

  void OnCommand(ControlId id, unsigned notification) {
    switch (notification) {
      case EN_SETFOCUS:
      case BN_SETFOCUS:
        // A move from a control that is no number box (their leaving is
        // told by EN_KILLFOCUS) may settle a box owed a check.
        if (const auto box = checks_.FocusMoved(std::nullopt, id == ControlId::Cancel))
          CheckBox(*box);
        ShowStatus(Control(id), StatusEvent::Focus);
        if (IsNumberBox(id)) ::SendMessageW(Control(id), EM_SETSEL, 0, -1);
        ::InvalidateRect(Control(id), nullptr, TRUE);
        return;
      case EN_KILLFOCUS:
        ::InvalidateRect(Control(id), nullptr, TRUE);
        LeftBox(id);
        return;
      case EN_CHANGE:
        if (id == ControlId::Text3) {
          settings().UserText = Text(ControlId::Text3);
          sample_->Refresh();
        }
        return;
      case BN_CLICKED:
        OnClick(id);
        return;
      default:
        return;
    }
  }

  static std::optional<NumberBox> BoxOf(std::optional<ControlId> id) {
    if (id == ControlId::Text1) return NumberBox::Pics;
    if (id == ControlId::Text2) return NumberBox::Speed;
    if (id == ControlId::Text4) return NumberBox::Ratio;
    return std::nullopt;
  }
  static ControlId IdOf(NumberBox box) {
    switch (box) {
      case NumberBox::Pics: return ControlId::Text1;
      case NumberBox::Speed: return ControlId::Text2;
      case NumberBox::Ratio: return ControlId::Text4;
    }
    return ControlId::Text1;
  }
  static bool IsNumberBox(ControlId id) { return BoxOf(id).has_value(); }

  // When boxes are checked is the rule of NumberBoxChecks. Focus that goes
  // to another window is no move: the box keeps the dialog's focus.
  void LeftBox(ControlId id) {
    const ::HWND now = ::GetFocus();
    if (now == nullptr || ::GetAncestor(now, GA_ROOT) != hwnd_) return;
    const auto box = checks_.FocusMoved(BoxOf(id), now == Control(ControlId::Cancel));
    if (box) CheckBox(*box);
  }
  // Before a button acts: false while a rejected box waits.
  bool SettleOwedCheck() {
    if (const auto box = checks_.ButtonActs(BoxOf(controls_->IdOf(::GetFocus())))) CheckBox(*box);
    return checks_.MayAct();
  }
  void CheckBox(NumberBox box) {
    if (box == NumberBox::Speed) return CheckSpeedBox();
    const bool pics = box == NumberBox::Pics;
    const NumberFieldRule& rule = pics ? kNumPicsRule : kStarRatioRule;
    std::int16_t& setting = pics ? settings().NumPics : settings().NumStars;
    if (const auto number = AcceptedNumber(rule, Text(IdOf(box)))) {
      setting = *number;
      SetBar(pics ? ControlId::VScroll1 : ControlId::VScroll2, rule, *number);
    } else {
      Reject(box, rule.rejection);
    }
  }
  void CheckSpeedBox() {
    const TypedSpeed typed = ReadTypedSpeed(Text(ControlId::Text2), settings().Playspeed);
    if (typed.outcome == TypedSpeed::Outcome::Rejected) Reject(NumberBox::Speed, kSpeedRejection);
    if (typed.outcome == TypedSpeed::Outcome::Placed) PlaceThumb(typed.x);
  }
  void Reject(NumberBox box, std::string_view message) {
    if (checks_.Reject(box, message)) ::PostMessageW(hwnd_, kShowRejection, 0, 0);
  }
  // Shown once the press that moved the focus is over; then the box gets its
  // accepted value and the focus back, which checks nothing.
  void ShowRejection() {
    const std::optional<NumberBox> rejected = checks_.Rejected();
    if (!rejected) return;
    // The press that moved the focus is finished first, so that the button it
    // went to is not left half pressed under the message box.
    if (::GetKeyState(VK_LBUTTON) < 0 || ::GetKeyState(VK_RBUTTON) < 0) {
      ::SetTimer(hwnd_, kRejectionTimer, 20, nullptr);
      return;
    }
    MsgBox(checks_.Rejection(), MB_OK, kProgramTitle);
    checks_.RejectionDone();
    if (*rejected == NumberBox::Speed) {
      SetText(ControlId::Text2, DecimalText(settings().Playspeed));
    } else {
      const bool pics = *rejected == NumberBox::Pics;
      const std::int16_t value = pics ? settings().NumPics : settings().NumStars;
      SetText(IdOf(*rejected), DecimalText(value));
      SetBar(pics ? ControlId::VScroll1 : ControlId::VScroll2,
             pics ? kNumPicsRule : kStarRatioRule, value);
    }
    checks_.Refocusing(true);
    ::SetForegroundWindow(hwnd_);
    ::SetFocus(Control(IdOf(*rejected)));
    checks_.Refocusing(false);
  }

  void OnClick(ControlId id) {
    switch (id) {
      case ControlId::Cancel:
        EndProgramAtOnce();
      case ControlId::Ok:
      case ControlId::Preview:
      case ControlId::About:
        if (SettleOwedCheck()) OnButton(id);
        return;
      case ControlId::ChkShad:
        settings().ShadEnabl = Checked(id) ? -1 : 0;
        sample_->Refresh();
        return;
      case ControlId::ChkStarfield:
        settings().StarEnabl = Checked(id) ? -1 : 0;
        EnableStarRatio(Checked(id));
        return;
      case ControlId::ChkStarColor:
        settings().StarColor = Checked(id) ? -1 : 0;
        return;
      case ControlId::CmdFont:
        if (!SettleOwedCheck()) return;
        ChooseMessageFont(cmDialog1_, settings());
        sample_->Refresh();
        return;
      case ControlId::CmdColor:
        if (!SettleOwedCheck()) return;
        ChooseMessageColour(cmDialog1_, settings(), *sample_);
        sample_->Refresh();
        return;
      default:
        return;
    }
  }
  void OnButton(ControlId id) {
    if (id == ControlId::Ok) {
      if (const auto failure = SaveSettings(settings(), TheProgram().SettingsPath)) {
        MsgBox(SaveFailureMessage(*failure), MB_ICONEXCLAMATION, kProgramTitle);
        return;  // the user may try again, or leave with Cancel
      }
      closed_ = true;
    } else if (id == ControlId::Preview) {
      // The dialog waits behind the show and takes no input meanwhile; then
      // it is active again with the focus where it was.
      const ::HWND focused = ::GetFocus();
      ::EnableWindow(hwnd_, FALSE);
      StartShow();
      ::EnableWindow(hwnd_, TRUE);
      ::SetForegroundWindow(hwnd_);
      SetScreenPointer(PointerShape::Default);
      checks_.Refocusing(true);
      if (focused != nullptr && ::IsWindow(focused)) ::SetFocus(focused);
      checks_.Refocusing(false);
    } else if (id == ControlId::About) {
      TheProgram().AboutFromSetup = true;
      win32::ShowAboutBox(hwnd_, Control(ControlId::StatusLine));
    }
  }

  void EnableStarRatio(bool enabled) {
    for (ControlId id : {ControlId::ChkStarColor, ControlId::Text4, ControlId::VScroll2,
                         ControlId::RatioLabel})
      ::EnableWindow(Control(id), enabled ? TRUE : FALSE);
  }

  void OnScroll(::HWND bar, unsigned request) {
    const bool pics = bar == Control(ControlId::VScroll1);
    const NumberFieldRule& rule = pics ? kNumPicsRule : kStarRatioRule;
    // The bar runs over the negated numbers: up raises the number.
    const std::int32_t now = -::GetScrollPos(bar, SB_CTL);
    std::int16_t number = 0;
    switch (request) {
      case SB_LINEUP: number = SteppedNumber(rule, now, kBarSmallChange); break;
      case SB_LINEDOWN: number = SteppedNumber(rule, now, -kBarSmallChange); break;
      case SB_PAGEUP: number = SteppedNumber(rule, now, kBarLargeChange); break;
      case SB_PAGEDOWN: number = SteppedNumber(rule, now, -kBarLargeChange); break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(bar, SB_CTL, &info);
        number = SteppedNumber(rule, -info.nTrackPos, 0);
        break;
      }
      default: return;
    }
    ::SetScrollPos(bar, SB_CTL, -number, TRUE);
    (pics ? settings().NumPics : settings().NumStars) = number;
    SetText(pics ? ControlId::Text1 : ControlId::Text4, DecimalText(number));
  }

  // The slider: the track (positions in twips from its left edge), the thumb
  // and the speed box.
  void MoveThumb(double thumbOffset) {
    const ::HWND thumb = Control(ControlId::Thumb);
    const int left = Px(L::kSpeedFrame.left + L::kTrack.left) +
                     static_cast<int>(std::lround(thumbOffset / twipsPerPixel_));
    ::SetWindowPos(thumb, nullptr, left, Px(L::kSpeedFrame.top + L::kThumb.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void PlaceThumb(double x) {
    ::SetFocus(Control(ControlId::Thumb));
    const ThumbPlace place = PlaceThumbAt(x);
    MoveThumb(place.thumbOffset);
    settings().Playspeed = place.speed;
    SetText(ControlId::Text2, DecimalText(place.speed));
  }
  void OnThumbKey(int virtualKey) {
    if (const auto x = KeyPosition(virtualKey, settings().Playspeed)) PlaceThumb(*x);
  }
  // (x, y): pixels in the track's client area.
  void OnTrack(UINT message, int x, int y) {
    const double tx = x * twipsPerPixel_, ty = y * twipsPerPixel_;
    if (message == win32::kTrackPress) return PlaceThumb(tx);
    ::SetFocus(Control(ControlId::Thumb));
    const DragStep step = DragOverTrack(tx, ty);
    if (step.endsDrag) ::ReleaseCapture();
    MoveThumb(step.thumbOffset);
    settings().Playspeed = step.speed;
    SetText(ControlId::Text2, DecimalText(step.speed));
  }

  double twipsPerPixel_ = 15.0;
  ::HWND hwnd_ = nullptr;
  ::HGDIOBJ greyBrush_ = nullptr, cyanBrush_ = nullptr, focusBrush_ = nullptr;
  std::unique_ptr<win32::SetupControls> controls_;
  std::unique_ptr<win32::SampleView> sample_;
  CommonDialog cmDialog1_;
  NumberBoxChecks checks_;  // when the number boxes are checked
  bool closed_ = false;
};

}  // namespace

void ShowFrmSetupModal() {
  SetupWindow dialog;
  dialog.ShowModal();
}

}  // namespace orbelune
