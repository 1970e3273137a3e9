#include "hosts/win32/monitor_window.h"

#include "core/error_trap.h"
#include "engine/run_flags.h"
#include "hosts/exit_rules.h"
#include "process/program.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/window_class.h"

namespace orbelune::win32 {

MonitorWindow::MonitorWindow(const ShowArea& area, std::function<void()> askToClose)
    : area_(area),
      askToClose_(std::move(askToClose)),
      engine_(TheProgram().settings, TheRunFlags()) {
  // The primary's run reports the same errors of the same settings.
  engine_.ReportNoErrors();
  const RECT& r = area_.rect;
  hwnd_ = CreateFormWindow(L"OrbeluneShowMonitor", L"Orbelune Monitor", WS_POPUP,
                           WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, nullptr, this,
                           &MonitorWindow::Message, r.right - r.left, r.bottom - r.top);
  ::SetWindowPos(hwnd_, TopmostPlace(), r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE);
  ::SetPropW(hwnd_, kNoHelpProperty, reinterpret_cast<HANDLE>(1));
  surface_ = std::make_unique<WindowSurface>(Ours(hwnd_));
}

MonitorWindow::~MonitorWindow() {
  Release();
  if (windowDC_) DeleteDC(windowDC_);
  ::RemovePropW(hwnd_, kNoHelpProperty);
  ::DestroyWindow(hwnd_);
}

void MonitorWindow::Build() {
  const std::int32_t width = area_.rect.right - area_.rect.left;
  const std::int32_t height = area_.rect.bottom - area_.rect.top;
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { engine_.PrepareRun(RunMode::FullScreen); });
  quietly([&] { engine_.SetSurfaceSize(width, height); });
  if (!windowDC_) windowDC_ = CreateWindowDC(*surface_, width, height);
  if (area_.flies)
    quietly([&] {
      engine_.Make_DCs(HostSurface{windowDC_, width, height, &canvas_, RunMode::FullScreen});
    });
  built_ = area_.flies;
}

void MonitorWindow::ShowOver() { ::ShowWindow(hwnd_, SW_SHOWNA); }

void MonitorWindow::Place() {
  if (!built_) return;
  ErrorTrap::Silent()([&] { engine_.PlaceAllObjects(); });
  placed_ = true;
}

void MonitorWindow::Release() {
  if (!built_) return;
  built_ = placed_ = false;
  const ErrorTrap quietly = ErrorTrap::Silent();
  surface_->SetPacing(false);
  quietly([&] {
    BitBlt(windowDC_, 0, 0, engine_.SurfaceWidth, engine_.SurfaceHeight, 0, 0, 0, BLACKNESS);
  });
  quietly([&] { engine_.ReleaseSurfaces(); });
}

LRESULT MonitorWindow::Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  return static_cast<MonitorWindow*>(self)->OnMessage(hwnd, message, w, l);
}

LRESULT MonitorWindow::OnMessage(::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      // A click here ends the show but never takes the keyboard from it.
      return MA_NOACTIVATE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_CLOSE:
      askToClose_();
      return 0;
    case WM_MOUSEMOVE: {
      ::RECT client{};
      ::GetClientRect(hwnd, &client);
      bool ask = false;
      ErrorTrap::Silent()([&] {
        ask = MouseMoveAsksClose(static_cast<float>(static_cast<short>(LOWORD(l))),
                                 static_cast<float>(static_cast<short>(HIWORD(l))), client.right,
                                 client.bottom);
      });
      if (ask) askToClose_();
      return 0;
    }
    default:
      return ::DefWindowProcW(hwnd, message, w, l);
  }
}

}  // namespace orbelune::win32
