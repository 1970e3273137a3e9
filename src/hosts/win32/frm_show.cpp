// The full-screen show window on Windows: a borderless topmost popup over the
// primary monitor, captioned "Orbelune", whose events call the show's
// handlers, and a window with a flight of its own over each other monitor.
#include "hosts/frm_show.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/convert.h"
#include "core/error_trap.h"
#include "engine/engine.h"
#include "hosts/exit_rules.h"
#include "hosts/other_monitors.h"
#include "hosts/show_handlers.h"
#include "hosts/show_state.h"
#include "platform/gdi.h"
#include "platform/pointer.h"
#include "platform/screen_saver_window.h"
#include "platform/text_canvas.h"
#include "platform/toolkit.h"
#include "platform/user.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/window_class.h"
#include "hosts/win32/logged_window_surface.h"
#include "hosts/win32/monitor_list.h"
#include "hosts/win32/monitor_window.h"
#include "hosts/win32/show_input.h"
#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 1500 * 96 / 1440;  // picName(0): 1500 twips

class FrmShowWin : public ShowForm {
 public:
  FrmShowWin()
      : others_([this](const ShowArea& area) -> std::unique_ptr<OtherMonitorWindow> {
          return std::make_unique<win32::MonitorWindow>(area, [this] { AskToClose(); },
                                                        ++windowsMade_ + 1);
        }) {
    picName0_ = std::make_unique<TextCanvas>(kCanvasPixels, kCanvasPixels);
    // The design values; the run sets its own font, so one that cannot be
    // applied is passed over.
    const ErrorTrap quietly = ErrorTrap::Silent();
    quietly([&] { picName0_->SetFontName("MS Sans Serif"); });
    quietly([&] { picName0_->SetFontBold(true); });
    quietly([&] { picName0_->SetFontSize(24); });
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
    if (windowDC_) DeleteDC(windowDC_);
    if (hwnd_ != nullptr) {
      ::RemovePropW(hwnd_, win32::kNoHelpProperty);
      ::DestroyWindow(hwnd_);
    }
  }

  void ShowModal() {
    if (!ShowForm_Load(*this)) return;
    // The other monitors' windows first: this one, shown last, takes the
    // keyboard.
    others_.ShowOthers();
    ::ShowWindow(hwnd_, SW_SHOW);
    ::SetForegroundWindow(hwnd_);
    activationDue_ = true;
    while (!closed_) {
      if (activationDue_) {
        activationDue_ = false;
        ShowForm_Activate(*this);
      } else {
        WaitForEvents(0.5);
      }
    }
  }

  HWND Handle() const override { return win32::Ours(hwnd_); }
  void SetWaitPointer() override { cursor_ = IDC_WAIT; }
  void SetArrowPointer() override { cursor_ = IDC_ARROW; }
  // This window covers the primary monitor; every other one gets its own.
  void CoverScreen() override {
    monitors_ = win32::CurrentMonitors();
    Cover(others_.Lay(monitors_));
  }
  void MakeSurfaces() override {
    Engine& engine = TheEngine();
    if (!windowDC_) windowDC_ = CreateWindowDC(*surface_, engine.SurfaceWidth, engine.SurfaceHeight);
    engine.Make_DCs(HostSurface{windowDC_, engine.SurfaceWidth, engine.SurfaceHeight,
                                picName0_.get(), RunMode::FullScreen});
  }
  void BuildOthers() override { others_.BuildOthers(); }
  void PlaceOthers(bool leadFlies) override {
    others_.PlaceOthers();
    leadFlies_ = leadFlies;
  }
  void ReleaseOthers() override { others_.ReleaseOthers(); }
  // Before every pass: the monitors followed, then what flies, this window's
  // flight first (its frames then pace the pass).
  std::vector<Engine*> FlyingEngines() override {
    const std::optional<std::vector<Monitor>> now = ChangedMonitors();
    const bool leadFlies = leadFlies_ && !closed_;
    std::vector<Engine*> flying =
        others_.Follow(now, [this](const ShowArea& lead) { CoverAnew(lead); }, leadFlies);
    if (leadFlies) flying.insert(flying.begin(), &TheEngine());
    return flying;
  }
  void Repaint() override { ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }
  void ClearWindow() override {
    surface_->SetPacing(false);
    ::RECT client{};
    ::GetClientRect(hwnd_, &client);
    if (windowDC_) BitBlt(windowDC_, 0, 0, client.right, client.bottom, 0, 0, 0, BLACKNESS);
  }
  bool Closed() const override { return closed_; }

 private:
  static LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    return static_cast<FrmShowWin*>(self)->OnMessage(hwnd, message, w, l);
  }

  LRESULT OnMessage(::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (win32::IsShowInput(message)) {
      if (win32::InputAsksClose(hwnd, message, l)) AskToClose();
      return 0;
    }
    switch (message) {
      case WM_SETCURSOR:
        ::SetCursor(ScreenPointer() == PointerShape::Hourglass ? ::LoadCursorW(nullptr, IDC_WAIT)
                                                                : ::LoadCursorW(nullptr, cursor_));
        return TRUE;
      case WM_SIZE:
        Resize();
        return 0;
      case WM_DISPLAYCHANGE:
        // Followed before the next pass, never inside a yield of the loop.
        monitorsChanged_ = true;
        return 0;
      case WM_ACTIVATE:
        // Activations after the start (a password dialog closing) repaint;
        // the start itself runs from the modal loop.
        if (LOWORD(w) != WA_INACTIVE && !closed_ && TheShowState().ShowStarted)
          ShowForm_Activate(*this);
        return 0;
      case WM_ACTIVATEAPP:
        // As the system's own screen savers do: another program taking the
        // foreground ends the show, which would otherwise go on behind it
        // with no keyboard to end it.
        if (w == FALSE) AskToClose();
        return 0;
      case WM_CLOSE:
        if (!closed_ && ShowForm_QueryUnload(*this)) {
          ShowForm_Unload(*this);
          closed_ = true;
          // Hidden only: the frame loop may still be on the stack.
          ::ShowWindow(hwnd, SW_HIDE);
        }
        return 0;
      default:
        return ::DefWindowProcW(hwnd, message, w, l);
    }
  }

  // The monitors, when they changed since the last look: the system says so
  // (WM_DISPLAYCHANGE), and once a second the show looks itself, since not
  // every system says it for a monitor turned off or on outside it.
  std::optional<std::vector<Monitor>> ChangedMonitors() {
    const ULONGLONG now = ::GetTickCount64();
    if (!monitorsChanged_ && now - lastLook_ < 1000) return std::nullopt;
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

  // The lead area, or without any monitor known the primary screen at 0, 0.
  void Cover(const std::optional<ShowArea>& lead) {
    const RECT r = lead ? lead->rect
                        : RECT{0, 0, ToInt16(GetSystemMetrics(SM_CXSCREEN)),
                               ToInt16(GetSystemMetrics(SM_CYSCREEN))};
    ::SetWindowPos(hwnd_, win32::TopmostPlace(), r.left, r.top, r.right - r.left,
                   r.bottom - r.top, SWP_NOACTIVATE);
    Resize();
  }
  // The primary monitor changed during the run (or another one now leads):
  // a fresh flight on the new surface, between two passes.
  void CoverAnew(const ShowArea& lead) {
    leadFlies_ = false;
    leadFlies_ = ShowForm_FlyAnew(*this, [&] {
      if (windowDC_) DeleteDC(windowDC_);
      windowDC_ = 0;
      Cover(lead);
    });
  }

  void Resize() {
    ::RECT client{};
    ::GetClientRect(hwnd_, &client);
    ErrorTrap::Silent()([&] { TheEngine().SetSurfaceSize(client.right, client.bottom); });
  }
  void AskToClose() {
    if (!closed_) ::SendMessageW(hwnd_, WM_CLOSE, 0, 0);
  }

  std::unique_ptr<TextCanvas> picName0_;
  std::unique_ptr<win32::LoggedWindowSurface> surface_;
  ::HWND hwnd_ = nullptr;
  HDC windowDC_ = 0;
  LPCWSTR cursor_ = IDC_ARROW;
  OtherMonitors others_;
  std::vector<Monitor> monitors_;  // as last laid out
  ULONGLONG lastLook_ = 0;
  bool monitorsChanged_ = false;
  bool leadFlies_ = false;  // the window has room for a flight
  bool activationDue_ = false;
  bool closed_ = false;
  int windowsMade_ = 0;  // over other monitors, numbered for the frame log
};

}  // namespace

void ShowFrmShowModal() {
  FrmShowWin form;
  form.ShowModal();
}

}  // namespace orbelune
