/*
 * Runs a separate engine over one more monitor, in the order Build, Place, Release. Where the area
 * has no flight, built_ stays false, so Place and Release do nothing and Flying() answers null.
 */
#include "hosts/monitor_flight.h"

#include "core/error_trap.h"
#include "engine/run_flags.h"
#include "process/program.h"

namespace orbelune {

MonitorFlight::MonitorFlight() : engine_(TheProgram().settings, TheRunFlags()) {
  engine_.ReportNoErrors();
}

MonitorFlight::~MonitorFlight() {
  Release();
  // Release still paints through this context, so it is deleted last.
  if (windowDC_) DeleteDC(windowDC_);
}

void MonitorFlight::Build(const ShowArea& area, PresentTarget& target, const Engine& lead) {
  const std::int32_t width = area.rect.right - area.rect.left;
  const std::int32_t height = area.rect.bottom - area.rect.top;
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { engine_.PrepareRun(RunMode::FullScreen); });
  quietly([&] { engine_.SetSurfaceSize(width, height); });
  if (!windowDC_) windowDC_ = CreateWindowDC(target, width, height);
  if (area.flies)
    quietly([&] {
      engine_.Make_DCs(HostSurface{windowDC_, width, height, &canvas_, RunMode::FullScreen,
                                   lead.Pictures()});
    });
  built_ = area.flies;
}

void MonitorFlight::Place() {
  if (!built_) return;
  ErrorTrap::Silent()([&] { engine_.PlaceAllObjects(); });
  placed_ = true;
}

void MonitorFlight::Release() {
  if (!built_) return;
  // Cleared first, so that a second call, such as the destructor's after an explicit Release,
  // returns at once.
  built_ = placed_ = false;
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] {
    BitBlt(windowDC_, 0, 0, engine_.SurfaceWidth, engine_.SurfaceHeight, 0, 0, 0, BLACKNESS);
  });
  quietly([&] { engine_.ReleaseSurfaces(); });
}

}  // namespace orbelune
