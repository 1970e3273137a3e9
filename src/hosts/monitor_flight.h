#pragma once
// The flight over one more monitor of the show, the same in every form's
// monitor window: an engine over the user's settings and the process's run
// flags, drawing into the window's surface when the monitor has room for a
// flight. It draws the message from the pictures that the show window's
// engine (the process's) rendered for the run; only without them does it
// render its own. Its errors are not reported: the primary's run reports the
// same ones of the same settings.
#include <memory>

#include "engine/engine.h"
#include "hosts/show_areas.h"
#include "platform/gdi.h"
#include "platform/text_canvas.h"

namespace orbelune {

class MonitorFlight {
 public:
  MonitorFlight();
  ~MonitorFlight();
  MonitorFlight(const MonitorFlight&) = delete;
  MonitorFlight& operator=(const MonitorFlight&) = delete;

  // The load's part: the run values, the surface size and, where the area
  // flies, Make_DCs on `target`, the window's surface, with the pictures of
  // `lead`'s run.
  void Build(const ShowArea& area, PresentTarget& target, const Engine& lead = TheEngine());
  // The activation's part: the objects placed.
  void Place();
  // The engine while it has a flight to draw.
  Engine* Flying() { return built_ && placed_ ? &engine_ : nullptr; }
  // The close handler's part: black at once, the surfaces released. The
  // window stops pacing its surface first.
  void Release();

 private:
  Engine engine_;
  TextCanvas canvas_{100, 100};  // where no pictures are shared; Make_DCs sizes it
  HDC windowDC_ = 0;
  bool built_ = false;
  bool placed_ = false;
};

}  // namespace orbelune
