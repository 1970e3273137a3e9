#pragma once
// The show's window over one more output on our Wayland host: that output's
// cover surface, with a flight of its own. Its input comes from the seat,
// which hands it to the show.
#include "hosts/monitor_flight.h"
#include "hosts/other_monitors.h"
#include "hosts/wayland/lead_target.h"

namespace orbelune {

class WaylandShowForm;

class WaylandMonitorWindow : public OtherMonitorWindow {
 public:
  WaylandMonitorWindow(WaylandShowForm& form, const ShowArea& area, int number, CoverSurface* surface);
  ~WaylandMonitorWindow() override;

  CoverSurface* surface() const { return target_.lead(); }
  // Its output went: nothing is presented any more.
  void Lose() { target_.Lead(nullptr); }

  const ShowArea& Area() const override { return area_; }
  void Build(const FlightShare& share) override { flight_.Build(area_, target_, share); }
  void ShowOver() override {}  // the cover shows it already
  void Place() override { flight_.Place(); }
  Engine* Flying() override { return flight_.Flying(); }
  void Release() override {
    target_.SetPacing(false);
    flight_.Release();
  }

 private:
  WaylandShowForm& form_;
  ShowArea area_;
  LeadTarget target_;
  MonitorFlight flight_;
};

}  // namespace orbelune
