#pragma once
// The full-screen show over several monitors, the same for every form: the
// show window covers the lead area (the primary monitor) and one window of
// the form's making covers each other area, with a flight of its own where
// the area has room for one. A change of monitors during the show is only
// noted when it comes (inside a yield) and followed before the next pass of
// the frame loop: windows whose area is gone are released and destroyed
// there, new areas get a window and a fresh flight, the areas that stay fly
// on undisturbed.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "hosts/monitor_flight.h"
#include "hosts/show_areas.h"

namespace orbelune {

class Engine;

// A form's window over one more monitor. It never ends the run itself: its
// input goes to the show.
class OtherMonitorWindow {
 public:
  virtual ~OtherMonitorWindow() = default;
  virtual const ShowArea& Area() const = 0;
  // The load's part: the flight's run, sharing what `share` gives.
  virtual void Build(const FlightShare& share) = 0;
  virtual void ShowOver() = 0;  // shown on top, without taking the keyboard
  virtual void Place() = 0;     // the flight's objects placed
  virtual Engine* Flying() = 0;  // its engine while it flies, else null
  virtual void Release() = 0;
  // Another program destroyed its window: it is made again, with a fresh
  // flight, before the next pass.
  virtual bool Gone() const { return false; }
};

class OtherMonitors {
 public:
  using MakeWindow = std::function<std::unique_ptr<OtherMonitorWindow>(const ShowArea&)>;
  // `share` tells, whenever a window is built, what its flight shares with
  // the show's run.
  OtherMonitors(MakeWindow make, std::function<FlightShare()> share)
      : make_(std::move(make)), share_(std::move(share)) {}

  // Lays out the areas of `monitors`: the lead area, none without any.
  std::optional<ShowArea> Lay(const std::vector<Monitor>& monitors);
  const std::vector<ShowArea>& Areas() const { return areas_; }
  void BuildOthers();
  void ShowOthers();
  void PlaceOthers();
  void ReleaseOthers();
  // Each window over an area after the lead, in the areas' order.
  void ForEachOther(const std::function<void(OtherMonitorWindow&)>& visit) const {
    for (const auto& w : others_) visit(*w);
  }
  // Before each pass of the frame loop. `changed`: the monitors now, when
  // they changed since the last look; `coverLead` is called when the show
  // window must cover another area. Lists the other windows' engines that
  // fly. Each window takes frames at its own monitor's refresh, while the
  // frame loop's turns keep every flight at the same speed.
  std::vector<Engine*> Follow(const std::optional<std::vector<Monitor>>& changed,
                              const std::function<void(const ShowArea&)>& coverLead);

 private:
  void MakeAgainWhatWentAway();

  MakeWindow make_;
  std::function<FlightShare()> share_;
  std::vector<ShowArea> areas_;                               // the lead first
  std::vector<std::unique_ptr<OtherMonitorWindow>> others_;   // one per area after the lead
  bool running_ = true;  // until ReleaseOthers: fresh windows fly at once
};

}  // namespace orbelune
