// The full-screen show window on Windows: a borderless topmost popup over the
// primary monitor, captioned "Orbelune". It builds the window, turns its
// messages into calls on the show's run (ShowRun) and answers the run's
// window primitives; each other monitor gets a MonitorWindow.
#include "hosts/frm_show.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "hosts/show_form.h"
#include "hosts/show_run.h"
#include "platform/gdi.h"
#include "platform/password.h"
#include "platform/pointer.h"
#include "platform/screen_saver_window.h"
#include "process/program.h"
// The Win32 API's headers come last: their macros would rewrite ours.
#include "hosts/win32/logged_window_surface.h"
#include "hosts/win32/monitor_list.h"
#include "hosts/win32/monitor_window.h"
#include "hosts/win32/show_input.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/window_class.h"
#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 1500 * 96 / 1440;  // picName(0): 1500 twips
constexpr ULONGLONG kMonitorLook = 1000;  // ms between looks of the show's own

class FrmShowWin : public ShowForm {
 public:
  FrmShowWin() {
    // The window exists with its caption from now on, already over the screen.
    hwnd_ = win32::CreateFormWindow(L"OrbeluneShow", L"Orbelune", WS_POPUP,
                                    WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr, this,
                                    &FrmShowWin::Message, ::GetSystemMetrics(SM_CXSCREEN),
                                    ::GetSystemMetrics(SM_CYSCREEN));
    surface_ = std::make_unique<win32::LoggedWindowSurface>(Handle());
    // F1 is one more key that ends the show, not a request for help.
    ::SetPropW(hwnd_, win32::kNoHelpProperty, reinterpret_cast<HANDLE>(1));
    SetScreenSaverWindow(Handle());
  }
  ~FrmShowWin() override {
    SetScreenSaverWindow(0);
    ReleaseWindowDC();
    if (hwnd_ != nullptr) {
      ::RemovePropW(hwnd_, win32::kNoHelpProperty);
      ::DestroyWindow(hwnd_);
    }
  }

  bool ShowModal() {
    ShowRun run(*this, TheProgram().settings, TheProgram().mouse, &VerifyScreenSavePwd);
    run_ = &run;
    const bool started = run.Modal();
    run_ = nullptr;
    return started;
  }

  HWND Handle() const override { return win32::Ours(hwnd_); }
  void SetWaitPointer() override { cursor_ = IDC_WAIT; }
  void SetArrowPointer() override { cursor_ = IDC_ARROW; }
  int CanvasPixels() const override { return kCanvasPixels; }
  std::vector<Monitor> Monitors() override {
    monitors_ = win32::CurrentMonitors();
    lastLook_ = ::GetTickCount64();
    return monitors_;
  }
  std::optional<std::vector<Monitor>> ChangedMonitors() override;
  void Cover(const ShowArea& area) override {
    ReleaseWindowDC();
    const RECT& r = area.rect;
    ::SetWindowPos(hwnd_, win32::TopmostPlace(), r.left, r.top, r.right - r.left,
                   r.bottom - r.top, SWP_NOACTIVATE);
  }
  Pixels ClientPixels() const override {
    ::RECT client{};
    ::GetClientRect(hwnd_, &client);
    return Pixels{client.right, client.bottom};
  }
  HDC WindowDC() override {
    const Pixels size = ClientPixels();
    if (!windowDC_) windowDC_ = CreateWindowDC(*surface_, size.width, size.height);
    return windowDC_;
  }
  std::unique_ptr<OtherMonitorWindow> MakeMonitorWindow(const ShowArea& area, int number) override {
    return std::make_unique<win32::MonitorWindow>(area, *run_, number);
  }
  void ShowOnTop() override {
    onScreen_ = true;
    ::ShowWindow(hwnd_, SW_SHOW);
    ::SetForegroundWindow(hwnd_);
  }
  void Repaint() override { ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }
  void ClearWindow() override {
    surface_->SetPacing(false);
    const Pixels size = ClientPixels();
    if (windowDC_) BitBlt(windowDC_, 0, 0, size.width, size.height, 0, 0, 0, BLACKNESS);
  }
  void RequestClose() override {
    if (run_ && !run_->Closed()) ::SendMessageW(hwnd_, WM_CLOSE, 0, 0);
  }

 private:
  static LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    return static_cast<FrmShowWin*>(self)->OnMessage(hwnd, message, w, l);
  }

  LRESULT OnMessage(::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (win32::IsShowInput(message)) {
      if (run_) win32::HandToShow(*run_, hwnd, message, l);
      return 0;
    }
    switch (message) {
      case WM_SETCURSOR:
        ::SetCursor(ScreenPointer() == PointerShape::Hourglass ? ::LoadCursorW(nullptr, IDC_WAIT)
                                                                : ::LoadCursorW(nullptr, cursor_));
        return TRUE;
      case WM_SIZE:
        if (run_) run_->Resized();
        return 0;
      case WM_DISPLAYCHANGE:
        // Followed before the next pass, never inside a yield of the loop.
        monitorsChanged_ = true;
        return 0;
      case WM_ACTIVATE:
        if (LOWORD(w) != WA_INACTIVE && run_) run_->Activated();
        return 0;
      case WM_ACTIVATEAPP:
        // As the system's own screen savers do: another program taking the
        // foreground ends the show, which would otherwise go on behind it
        // with no keyboard to end it. Before the show is on the screen the
        // foreground goes elsewhere only because an error box of the load
        // closed, and the load goes on.
        if (w == FALSE && run_ && onScreen_) run_->AskToClose();
        return 0;
      case WM_CLOSE:
        // Hidden only: the frame loop may still be on the stack.
        if (run_ && run_->Close()) ::ShowWindow(hwnd, SW_HIDE);
        return 0;
      default:
        return ::DefWindowProcW(hwnd, message, w, l);
    }
  }

  void ReleaseWindowDC() {
    if (windowDC_) DeleteDC(windowDC_);
    windowDC_ = 0;
  }

  ShowRun* run_ = nullptr;  // while the modal show runs
  std::unique_ptr<win32::LoggedWindowSurface> surface_;
  ::HWND hwnd_ = nullptr;
  HDC windowDC_ = 0;
  LPCWSTR cursor_ = IDC_ARROW;
  std::vector<Monitor> monitors_;  // as last laid out
  ULONGLONG lastLook_ = 0;
  bool monitorsChanged_ = false;
  bool onScreen_ = false;  // shown over the screen, after the load
};

// The monitors, when they changed since the last look: the system says so
// (WM_DISPLAYCHANGE), and once a second the show looks itself, since not
// every system says it for a monitor turned off or on outside it.
std::optional<std::vector<Monitor>> FrmShowWin::ChangedMonitors() {
  const ULONGLONG now = ::GetTickCount64();
  if (!monitorsChanged_ && now - lastLook_ < kMonitorLook) return std::nullopt;
  monitorsChanged_ = false;
  lastLook_ = now;
  std::vector<Monitor> current = win32::CurrentMonitors();
  const auto same = [](const Monitor& a, const Monitor& b) {
    return a.primary == b.primary && a.rect.left == b.rect.left && a.rect.top == b.rect.top &&
           a.rect.right == b.rect.right && a.rect.bottom == b.rect.bottom;
  };
  if (std::equal(current.begin(), current.end(), monitors_.begin(), monitors_.end(), same))
    return std::nullopt;
  monitors_ = current;
  return current;
}

}  // namespace

bool ShowFrmShowModal() {
  FrmShowWin form;
  return form.ShowModal();
}

}  // namespace orbelune
