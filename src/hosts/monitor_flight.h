#pragma once
// The flight over one more monitor of the show, the same in every form's
// monitor window: an engine over the user's settings and the process's run
// flags, drawing into the window's surface when the monitor has room for a
// flight. Its errors are not reported: the primary's run reports the same
// ones of the same settings.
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
  // flies, Make_DCs on `target`, the window's surface.
  void Build(const ShowArea& area, PresentTarget& target);
  // The activation's part: the objects placed.
  void Place();
  // The engine while it has a flight to draw.
  Engine* Flying() { return built_ && placed_ ? &engine_ : nullptr; }
  // The close handler's part: black at once, the surfaces released. The
  // window stops pacing its surface first.
  void Release();

 private:
  Engine engine_;
  TextCanvas canvas_{100, 100};  // Make_DCs sizes it for the message
  HDC windowDC_ = 0;
  bool built_ = false;
  bool placed_ = false;
};

}  // namespace orbelune
