/*
 * Covers one further monitor with a topmost window that never becomes active. Input and close
 * requests go to the run shared with the main window, while the flight draws through this window's
 * own surface. The run must outlive the window, which keeps a reference to it.
 */
#include "hosts/win32/monitor_window.h"

#include "hosts/win32/show_input.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/window_class.h"

namespace orbelune::win32 {

MonitorWindow::MonitorWindow(const ShowArea& area, ShowRun& run, int monitor)
    : area_(area), run_(run) {
  // Width and height are differences of edges: left 1920 and right 4480 give 2560.
  const RECT& r = area_.rect;
  hwnd_ = CreateFormWindow(L"OrbeluneShowMonitor", L"Orbelune Monitor", WS_POPUP,
                           WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, nullptr, this,
                           &MonitorWindow::Message, r.right - r.left, r.bottom - r.top);
  ::SetWindowPos(hwnd_, TopmostPlace(), r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE);
  ::SetPropW(hwnd_, kNoHelpProperty, reinterpret_cast<HANDLE>(1));
  surface_ = std::make_unique<LoggedWindowSurface>(Ours(hwnd_), monitor);
}

MonitorWindow::~MonitorWindow() {
  // The flight draws on a surface bound to this window, so it stops while both still exist.
  Release();
  ::RemovePropW(hwnd_, kNoHelpProperty);
  ::DestroyWindow(hwnd_);
}

void MonitorWindow::Build(const FlightShare& share) { flight_.Build(area_, *surface_, share); }

// Shown without activation, so the keyboard stays with the main window.
void MonitorWindow::ShowOver() { ::ShowWindow(hwnd_, SW_SHOWNA); }

void MonitorWindow::Release() {
  surface_->SetPacing(false);
  flight_.Release();
}

LRESULT MonitorWindow::Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  return static_cast<MonitorWindow*>(self)->OnMessage(hwnd, message, w, l);
}

LRESULT MonitorWindow::OnMessage(::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (IsShowInput(message)) {
    HandToShow(run_, hwnd, message, l);
    return 0;
  }
  switch (message) {
    case WM_MOUSEACTIVATE:
      // A click here ends the show but never takes the keyboard from it.
      return MA_NOACTIVATE;
    case WM_CLOSE:
      // The default handling would destroy the window under its flight; asking the run leaves
      // destruction to the destructor.
      run_.AskToClose();
      return 0;
    default:
      return ::DefWindowProcW(hwnd, message, w, l);
  }
}

}  // namespace orbelune::win32
