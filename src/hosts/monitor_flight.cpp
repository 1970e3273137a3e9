/*
 * Wraps one engine run for a further monitor: Build creates it, Place sets its objects, Release
 * blackens the window and frees the surfaces. Where the area does not fly, run_ stays empty and
 * Place and Release do nothing.
 */
#include "hosts/monitor_flight.h"

#include "core/error_trap.h"

namespace orbelune {

MonitorFlight::~MonitorFlight() {
  Release();
  // The run was given windowDC_ to draw on, so it goes before the context is deleted.
  run_.reset();
  if (windowDC_) DeleteDC(windowDC_);
}

void MonitorFlight::Build(const ShowArea& area, PresentTarget& target, const FlightShare& share) {
  if (!area.flies) return;
  const std::int32_t width = area.rect.right - area.rect.left;
  const std::int32_t height = area.rect.bottom - area.rect.top;
  if (!windowDC_) windowDC_ = CreateWindowDC(target, width, height);
  run_.emplace(share.settings, share.flags, RunMode::FullScreen,
               RunSurface{windowDC_, width, height, &canvas_, share.pictures}, ErrorTrap::Silent(),
               Reporting::Off);
  built_ = true;
}

void MonitorFlight::Place() {
  if (run_) run_->Place(ErrorTrap::Silent());
}

void MonitorFlight::Release() {
  // The destructor calls this too; once released, built_ is false and a second call does nothing.
  if (!run_ || !built_) return;
  built_ = false;
  const Engine& engine = run_->engine();
  ErrorTrap::Silent()([&] {
    BitBlt(windowDC_, 0, 0, engine.SurfaceWidth, engine.SurfaceHeight, 0, 0, 0, BLACKNESS);
  });
  run_->Release();
}

}  // namespace orbelune
