#pragma once
// The show on one more monitor on Windows: a borderless black topmost window
// over it that never takes the keyboard, with a flight of its own (a run of
// the engine over the show's settings and run flags) when the monitor has
// room for one. Its keys, buttons and pointer moves go to the show.
#include <functional>
#include <memory>

#include "hosts/monitor_flight.h"
#include "hosts/other_monitors.h"
#include "hosts/show_run.h"
#include "hosts/win32/logged_window_surface.h"
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

class MonitorWindow final : public OtherMonitorWindow {
 public:
  // Its input goes to `run`; `monitor` numbers the show's windows for the
  // frame log (2 and on).
  MonitorWindow(const ShowArea& area, ShowRun& run, int monitor);
  ~MonitorWindow() override;

  const ShowArea& Area() const override { return area_; }
  void Build(const FlightShare& share) override;
  void ShowOver() override;
  void Place() override { flight_.Place(); }
  Engine* Flying() override { return flight_.Flying(); }
  void Release() override;

 private:
  static LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l);
  LRESULT OnMessage(::HWND hwnd, UINT message, WPARAM w, LPARAM l);

  ShowArea area_;
  ShowRun& run_;
  ::HWND hwnd_ = nullptr;
  std::unique_ptr<LoggedWindowSurface> surface_;
  MonitorFlight flight_;  // after the surface: it draws into it
};

}  // namespace orbelune::win32
