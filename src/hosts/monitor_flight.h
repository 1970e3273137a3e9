#pragma once
// The flight over one more monitor of the show, the same in every form's
// monitor window: a run of the engine over the show's settings and run
// flags, drawing into the window's surface when the monitor has room for a
// flight. It draws the message from the pictures that the show window's run
// rendered; only without them does it render its own. Its errors are not
// reported: the primary's run reports the same ones of the same settings.
#include <memory>
#include <optional>

#include "engine/engine_run.h"
#include "hosts/show_areas.h"
#include "platform/gdi.h"
#include "platform/text_canvas.h"

namespace orbelune {

// What the flights over the other monitors share with the show's run.
struct FlightShare {
  const Settings& settings;
  RunFlags& flags;
  std::shared_ptr<const SpritePictures> pictures;  // the show window's, when it has them
};

class MonitorFlight {
 public:
  MonitorFlight() = default;
  ~MonitorFlight();
  MonitorFlight(const MonitorFlight&) = delete;
  MonitorFlight& operator=(const MonitorFlight&) = delete;

  // The load's part: where the area flies, a run on `target`, the window's
  // surface.
  void Build(const ShowArea& area, PresentTarget& target, const FlightShare& share);
  // The activation's part: the objects placed.
  void Place();
  // The engine while it has a flight to draw.
  Engine* Flying() { return run_ && run_->Placed() ? &run_->engine() : nullptr; }
  // The close handler's part: black at once, the surfaces released. The
  // window stops pacing its surface first.
  void Release();

 private:
  TextCanvas canvas_{100, 100};  // where no pictures are shared; Make_DCs sizes it
  HDC windowDC_ = 0;
  std::optional<EngineRun> run_;
  bool built_ = false;  // until released
};

}  // namespace orbelune
