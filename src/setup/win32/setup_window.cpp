// frmSetup on Windows: the settings dialog as a Win32 window. It builds every
// control at its place (setup_controls.cpp) and hands each event of a control
// to SetupHandlers, which hold the dialog's behaviour; the calls of SetupForm
// are its answers.
#include "setup/frm_setup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "process/program.h"
#include "setup/number_field.h"
#include "setup/number_fields.h"
#include "setup/setup_captions.h"
#include "setup/setup_form.h"
#include "setup/setup_handlers.h"
#include "setup/setup_layout.h"
#include "setup/win32/sample_view.h"
#include "about/win32/about_box.h"
#include "platform/win32/center_form.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/window_class.h"
#include "platform/win32/windows_api.h"
#include "setup/win32/setup_controls.h"

namespace orbelune {
namespace {

namespace L = setup_layout;

// Shares the window with the controls' messages, which start at WM_APP + 10, so the numbers of the
// two sets must stay apart.
constexpr UINT kShowRejection = WM_APP + 1;
constexpr UINT_PTR kRejectionTimer = 1;
constexpr COLORREF kGrey = 0x00C0C0C0;
// A COLORREF holds blue, green and red from the high byte down: 0x00FFFF00 is full blue and green
// without red.
constexpr COLORREF kCyan = 0x00FFFF00;

class SetupWindow final : private SetupForm {
 public:
  explicit SetupWindow(::HWND asker) : handlers_(*this, TheProgram().settings), asker_(asker) {
    const double twipsPerPixel = win32::TwipsPerPixel();
    auto px = [twipsPerPixel](int twips) { return static_cast<int>(std::lround(twips / twipsPerPixel)); };
    // A fixed dialog frame with the close box only; owned by the window that
    // asked for the settings (the system's screen-saver settings), in front
    // of it, or by a hidden window of ours: either way the task bar shows no
    // button for it.
    owner_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    if (asker_ != nullptr && !::IsWindow(asker_)) asker_ = nullptr;
    ::RECT frame{0, 0, px(L::kDialog.width), px(L::kDialog.height)};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    hwnd_ = win32::CreateFormWindow(L"OrbeluneSetup", win32::Wide(setup_captions::kDialog).c_str(),
                                    style, exStyle, asker_ != nullptr ? asker_ : owner_, this,
                                    &SetupWindow::Message,
                                    frame.right - frame.left, frame.bottom - frame.top);
    controls_ = std::make_unique<win32::SetupControls>(hwnd_, twipsPerPixel);
    sample_ = std::make_unique<win32::SampleView>(hwnd_, TheProgram().settings);
    const auto& p = L::kPicture1;
    controls_->Adopt(SetupControl::Picture1, static_cast<::HWND>(sample_->Handle()),
                     {p.left, p.top, p.width, p.height});
    for (SetupControl box : {SetupControl::Text1, SetupControl::Text2, SetupControl::Text3,
                             SetupControl::Text4})
      backColours_[box] = kCyan;
    win32::RegisterDialogWindow(hwnd_);
  }
  ~SetupWindow() override {
    // The asker takes input again before the dialog goes, so that the
    // activation returns to it.
    if (asker_ != nullptr) ::EnableWindow(asker_, TRUE);
    win32::UnregisterDialogWindow(hwnd_);
    sample_.reset();
    controls_.reset();
    ::DestroyWindow(hwnd_);
    ::DestroyWindow(owner_);
    for (const auto& [colour, brush] : brushes_) ::DeleteObject(brush);
  }

  void ShowModal() {
    // Modal to the window that asked, as a dialog of the system's is.
    if (asker_ != nullptr) ::EnableWindow(asker_, FALSE);
    handlers_.Load();
    ::ShowWindow(hwnd_, SW_SHOW);
    ::SetForegroundWindow(hwnd_);
    // Whenever the system's activation comes, the dialog is ready for keys.
    handlers_.Activate();
    MSG message{};
    while (!closed_ && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (win32::TakeHelpKey(&message) || TakeKey(message) || ::IsDialogMessageW(hwnd_, &message))
        continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }

 private:
  // Asks the layout each time, because its scale changes with the monitor; the constructor's own
  // px serves only until controls_ exists.
  int Px(double twips) const { return controls_->Layout().Px(twips); }
  double TwipsPerPixel() const { return controls_->Layout().TwipsPerPixel(); }
  ::HWND Window(SetupControl c) const { return controls_->Get(c); }
  // GA_ROOT follows parents but not owners, so a box that is merely owned by the dialog does not
  // count as part of it.
  bool Mine(::HWND window) const {
    return window != nullptr && ::GetAncestor(window, GA_ROOT) == hwnd_;
  }

  // SetupForm.
  void SetText(SetupControl control, const std::string& text) override {
    // An edit control reports a change made by the program too, and does so before the call
    // returns. The flag lets OnCommand tell that from typing, so the handlers do not hear their
    // own writes.
    settingText_ = true;
    controls_->SetText(control, text);
    settingText_ = false;
  }
  void SelectAllText(SetupControl box) override {
    ::SendMessageW(Window(box), EM_SETSEL, 0, -1);
  }
  void SetBackColour(SetupControl box, std::uint32_t bgr) override {
    // Only stores the colour; it reaches the screen when the repaint asked for here makes the box
    // send its colour message to Colour.
    backColours_[box] = bgr;
    ::InvalidateRect(Window(box), nullptr, TRUE);
  }
  bool Checked(SetupControl box) const override {
    return ::SendMessageW(Window(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  void SetChecked(SetupControl box, bool checked) override {
    ::SendMessageW(Window(box), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  // The bars run over the negated numbers, so that their up arrows raise them.
  int BarNumber(SetupControl bar) const override { return -::GetScrollPos(Window(bar), SB_CTL); }
  // Number 5 lies at position -5 and number 6 at -6, which is nearer to the bar's upper end.
  void SetBarNumber(SetupControl bar, int number) override {
    ::SetScrollPos(Window(bar), SB_CTL, -number, TRUE);
  }
  bool Enabled(SetupControl control) const override {
    return ::IsWindowEnabled(Window(control)) != FALSE;
  }
  void SetEnabled(SetupControl control, bool enabled) override {
    ::EnableWindow(Window(control), enabled ? TRUE : FALSE);
  }
  void SetFocus(SetupControl control) override { ::SetFocus(Window(control)); }
  std::optional<SetupControl> Focused() const override {
    return controls_->ControlOf(::GetFocus());
  }
  void ShowTextBoxes() override {}  // made visible: nothing shows before the window does
  void MoveThumb(double leftTwips) override {
    // Kept in twips, unrounded, so that a change of scale can place the thumb again without adding
    // up rounding errors.
    thumbLeft_ = leftTwips;
    // Frame and offset are rounded apart, so at a given scale the thumb's pixel distance from the
    // frame's left depends on leftTwips alone.
    const int left = Px(L::kSpeedFrame.left) + Px(leftTwips);
    ::SetWindowPos(Window(SetupControl::Command2), nullptr, left,
                   Px(L::kSpeedFrame.top + L::kThumb.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void EndThumbDrag() override { ::ReleaseCapture(); }
  void RefreshSample() override { sample_->Refresh(); }
  SampleSurface& Sample() override { return *sample_; }
  void CentreOnScreen() override { win32::CenterForm(hwnd_); }
  bool Showing() const override { return ::IsWindowVisible(hwnd_) != FALSE; }
  void SetInputEnabled(bool enabled) override { ::EnableWindow(hwnd_, enabled ? TRUE : FALSE); }
  void TakeKeyboard() override {
    ::SetForegroundWindow(hwnd_);
    ::SetActiveWindow(hwnd_);
  }
  void ShowAboutBox() override { win32::ShowAboutBox(hwnd_, Window(SetupControl::Label4)); }
  // Both ways end in handlers_.ShowRejection, after the running handler has returned. Zero is
  // posted because SetTimer would raise it to its own minimum delay; a second call with a delay
  // restarts the pending timer, since the id is the same.
  void ScheduleRejection(int ms) override {
    if (ms == 0)
      ::PostMessageW(hwnd_, kShowRejection, 0, 0);
    else
      ::SetTimer(hwnd_, kRejectionTimer, static_cast<UINT>(ms), nullptr);
  }
  bool MouseButtonDown() const override {
    // The high bit of the state means pressed and makes the SHORT negative.
    return ::GetKeyState(VK_LBUTTON) < 0 || ::GetKeyState(VK_RBUTTON) < 0;
  }
  // Only raises the flag: the windows live until the destructor, so a handler may still use the
  // controls after calling this.
  void Close() override { closed_ = true; }

  static LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    return static_cast<SetupWindow*>(self)->OnMessage(hwnd, message, w, l);
  }

  // Keys before the system's dialog handling: Tab through the shared focus
  // order, and the dialog's own letters.
  bool TakeKey(const MSG& message) {
    if (!Mine(message.hwnd)) return false;
    // Stands before the Ctrl test, so Ctrl+Tab moves the focus as well.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) return TakeTab();
    const bool alt = message.message == WM_SYSKEYDOWN;
    // Alt with a letter arrives as WM_SYSKEYDOWN. With Ctrl held nothing is taken, which leaves
    // Ctrl+C and Ctrl+V to the text boxes.
    if ((message.message != WM_KEYDOWN && !alt) || ::GetKeyState(VK_CONTROL) < 0) return false;
    const int key = static_cast<int>(message.wParam);
    // The virtual-key codes of letters are their upper-case characters, whatever the Shift state.
    // A letter that DialogKey declines goes on to the system's handling.
    return key >= 'A' && key <= 'Z' && handlers_.DialogKey(key, alt);
  }
  // Tab and Shift+Tab go through kFocusOrder, past what is disabled: the
  // order the windows lie in (a scroll bar over its box) is not the order
  // of the focus.
  bool TakeTab() {
    const bool back = ::GetKeyState(VK_SHIFT) < 0;
    const auto here = Focused();
    const auto* at = here ? std::find(kFocusOrder.begin(), kFocusOrder.end(), *here)
                          : kFocusOrder.end();
    const int count = static_cast<int>(kFocusOrder.size());
    // When the focus is outside the order, the start is chosen so that the first step lands on an
    // end: with 10 entries, 9 steps forward to 0, and 0 steps back to 9.
    int index = at == kFocusOrder.end() ? (back ? 0 : count - 1)
                                        : static_cast<int>(at - kFocusOrder.begin());
    // At most one full round, the last try being the control that has the focus now. If nothing
    // can take the focus it stays where it is.
    for (int step = 0; step < count; ++step) {
      // Going back adds count - 1 instead of subtracting 1, which keeps the dividend from turning
      // negative: with 10 entries, 0 becomes 9 % 10 = 9.
      index = (index + (back ? count - 1 : 1)) % count;
      const ::HWND next = Window(kFocusOrder[static_cast<std::size_t>(index)]);
      if (::IsWindowEnabled(next) && ::IsWindowVisible(next)) {
        ::SetFocus(next);
        // As the system's dialogs do, Tab into a text box selects its text.
        if (IsTextBox(kFocusOrder[static_cast<std::size_t>(index)]))
          ::SendMessageW(next, EM_SETSEL, 0, -1);
        break;
      }
    }
    return true;
  }

  LRESULT OnMessage(::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
      case WM_COMMAND:
        OnCommand(LOWORD(w), HIWORD(w));
        return 0;
      case WM_VSCROLL:
        OnScroll(reinterpret_cast<::HWND>(l), LOWORD(w));
        return 0;
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLOREDIT:
        // The brush returned here is what the system paints the control's background with.
        return Colour(reinterpret_cast<::HDC>(w), reinterpret_cast<::HWND>(l));
      case WM_ERASEBKGND: {
        ::RECT client{};
        ::GetClientRect(hwnd, &client);
        ::FillRect(reinterpret_cast<::HDC>(w), &client, Brush(kGrey));
        return TRUE;
      }
      case win32::kControlFocused:
        // The control that gained the focus must be one of ours; the one that lost it may be none,
        // as when the focus comes from another window, and is then passed on empty.
        if (const auto to = controls_->ControlOf(reinterpret_cast<::HWND>(l)))
          handlers_.FocusMoved(controls_->ControlOf(reinterpret_cast<::HWND>(w)), *to);
        return 0;
      case win32::kPointerOver:
        if (const auto over = controls_->ControlOf(reinterpret_cast<::HWND>(l)))
          handlers_.PointerOver(*over);
        return 0;
      case kShowRejection:
        handlers_.ShowRejection();
        return 0;
      case WM_TIMER:
        // A window timer repeats until it is killed. It is stopped before the handler runs, so a
        // message loop inside the handler cannot bring it a second time.
        if (w != kRejectionTimer) return ::DefWindowProcW(hwnd, message, w, l);
        ::KillTimer(hwnd, kRejectionTimer);
        handlers_.ShowRejection();
        return 0;
      case win32::kThumbKey:
        handlers_.ThumbKey(static_cast<int>(w));
        return 0;
      case win32::kTrackPress:
        // The cast restores the sign of a coordinate packed into 16 bits: 0xFFFB is -5 pixels,
        // left of the track, and at 15 twips per pixel becomes -75.
        handlers_.TrackPressed(static_cast<short>(LOWORD(l)) * TwipsPerPixel());
        return 0;
      case win32::kThumbDrag:
        handlers_.ThumbDraggedOver(static_cast<short>(LOWORD(l)) * TwipsPerPixel(),
                                   static_cast<short>(HIWORD(l)) * TwipsPerPixel());
        return 0;
      case WM_ACTIVATE:
        // As a dialog does: the control that had the focus when the window
        // lost the activation gets it back (the system would give it to the
        // window itself).
        if (LOWORD(w) == WA_INACTIVE) {
          // Remembers the focus only if it is inside the dialog; otherwise the earlier one is
          // kept.
          if (Mine(::GetFocus())) lastFocus_ = ::GetFocus();
          return 0;
        }
        if (lastFocus_ != nullptr && ::IsWindow(lastFocus_)) ::SetFocus(lastFocus_);
        handlers_.Activate();
        return 0;
      case WM_CLOSE:
        // Not passed to DefWindowProcW, which would destroy the window at once; the handler
        // decides whether the dialog closes.
        handlers_.CloseBox();
        return 0;
      case WM_DPICHANGED:
        // Moved to a monitor of another scale: laid out again at its pixels,
        // the thumb where the speed puts it.
        controls_->TakeDpiChange(w, l);
        // Laying out again puts the thumb at its starting place. Without this line it would no
        // longer show the speed.
        if (thumbLeft_) MoveThumb(*thumbLeft_);
        sample_->Refresh();
        return 0;
      default:
        return ::DefWindowProcW(hwnd, message, w, l);
    }
  }

  ::HBRUSH Brush(COLORREF colour) {
    // The lookup inserts a null entry for a new colour, filled through the reference. Each colour
    // thus gets one brush, which this object owns until its destructor, so callers must not delete
    // it.
    auto& brush = brushes_[colour];
    if (brush == nullptr) brush = ::CreateSolidBrush(colour);
    return brush;
  }
  LRESULT Colour(::HDC dc, ::HWND window) {
    const auto control = controls_->ControlOf(window);
    COLORREF back = kGrey;
    // A default only: an entry in backColours_, looked up next, wins over it.
    if (control == SetupControl::Label4) back = kCyan;
    if (const auto found = control ? backColours_.find(*control) : backColours_.end();
        found != backColours_.end())
      back = found->second;
    ::SetBkColor(dc, back);
    // The text colour's background covers the letters' cells and the brush the rest of the
    // control, so both must be the same colour.
    return reinterpret_cast<LRESULT>(Brush(back));
  }

  void OnCommand(int id, unsigned notification) {
    const auto control = SetupControlOfId(id);
    if (!control) return;
    // A change made during SetText matches neither branch and is dropped.
    if (notification == EN_CHANGE && !settingText_)
      handlers_.TextChanged(*control, controls_->Text(*control));
    // The thumb takes no click: pressing it starts a drag.
    else if (notification == BN_CLICKED && *control != SetupControl::Command2)
      handlers_.Click(*control);
  }

  void OnScroll(::HWND window, unsigned request) {
    const auto bar = controls_->ControlOf(window);
    // Must come before FieldOf is dereferenced below, which relies on the control being a bar.
    if (!bar || !IsScrollBar(*bar)) return;
    const NumberFieldRule& rule = *FieldOf(*bar)->rule;
    const std::int32_t now = BarNumber(*bar);
    // The signs are those of the number, not of the position: a step up adds. Each request goes
    // through SteppedNumber under the field's rule.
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
        // The message carries only 16 bits of the position, so the full one is read from the bar.
        // A track position of -12 gives number 12, with a step of 0.
        info.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(window, SB_CTL, &info);
        number = SteppedNumber(rule, -info.nTrackPos, 0);
        break;
      }
      default: return;
    }
    // A scroll bar does not keep a new position by itself; without this the thumb would spring
    // back. It is set before the handler hears of it.
    SetBarNumber(*bar, number);
    handlers_.BarChanged(*bar, number);
  }

  SetupHandlers handlers_;
  // Where the handlers last put the thumb, in twips from the speed frame's
  // left; until then it lies where the layout puts it.
  std::optional<double> thumbLeft_;
  ::HWND asker_ = nullptr;
  ::HWND owner_ = nullptr;
  ::HWND hwnd_ = nullptr;
  std::unique_ptr<win32::SetupControls> controls_;
  std::unique_ptr<win32::SampleView> sample_;
  std::map<SetupControl, COLORREF> backColours_;
  std::map<COLORREF, ::HBRUSH> brushes_;
  ::HWND lastFocus_ = nullptr;
  bool settingText_ = false;
  bool closed_ = false;
};

}  // namespace

void ShowFrmSetupModal(std::uint32_t owner) {
  SetupWindow dialog(win32::Native(owner));
  dialog.ShowModal();
}

}  // namespace orbelune
