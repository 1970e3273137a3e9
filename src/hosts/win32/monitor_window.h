#pragma once
// The show on one more monitor on Windows: a borderless black topmost window
// over it that never takes the keyboard, with a flight of its own (an engine
// over the user's settings and the process's run flags) when the monitor has
// room for one. Its keys, buttons and pointer moves go to the show.
#include <functional>
#include <memory>

#include "hosts/monitor_flight.h"
#include "hosts/win32/logged_window_surface.h"
#include "hosts/other_monitors.h"
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

class MonitorWindow final : public OtherMonitorWindow {
 public:
  // `askToClose` ends the show as a key on the show window does; `monitor`
  // numbers the show's windows for the frame log (2 and on).
  MonitorWindow(const ShowArea& area, std::function<void()> askToClose, int monitor);
  ~MonitorWindow() override;

  const ShowArea& Area() const override { return area_; }
  void Build() override;
  void ShowOver() override;
  void Place() override { flight_.Place(); }
  Engine* Flying() override { return flight_.Flying(); }
  void Pace(bool on) override { surface_->SetPacing(on); }
  void Release() override;

 private:
  static LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l);
  LRESULT OnMessage(::HWND hwnd, UINT message, WPARAM w, LPARAM l);

  ShowArea area_;
  std::function<void()> askToClose_;
  ::HWND hwnd_ = nullptr;
  std::unique_ptr<LoggedWindowSurface> surface_;
  MonitorFlight flight_;  // after the surface: it draws into it
};

}  // namespace orbelune::win32
