/*
 * Carries one engine from preparation to release, each step under a trap so that a raised error
 * does not stop the next.
 */
#include "engine/engine_run.h"

namespace orbelune {

EngineRun::EngineRun(const Settings& settings, RunFlags& flags, RunMode mode,
                     const RunSurface& surface, const ErrorTrap& trap, Reporting reporting)
    : engine_(settings, flags) {
  if (reporting == Reporting::Off) engine_.ReportNoErrors();
  // Must precede SetSurfaceSize, which fills the preview size only once PreviewMode is set.
  trap([&] { engine_.PrepareRun(mode); });
  trap([&] { engine_.SetSurfaceSize(surface.width, surface.height); });
  trap([&] {
    engine_.Make_DCs(
        HostSurface{surface.dc, surface.width, surface.height, surface.canvas, mode, surface.pictures});
  });
}

EngineRun::~EngineRun() { Release(); }

bool EngineRun::Flies() const {
  return !released_ && Engine::CanPlaceOn(engine_.SurfaceWidth, engine_.SurfaceHeight);
}

void EngineRun::Place(const ErrorTrap& trap) {
  if (!Flies()) return;
  trap([&] { engine_.PlaceAllObjects(); });
  // Set even when placing raised an error, since the trap swallows it.
  placed_ = true;
}

void EngineRun::Release() {
  if (released_) return;
  // Set before the surfaces go, so a second call, such as the destructor's, returns at once.
  released_ = true;
  placed_ = false;
  ErrorTrap::Silent()([&] { engine_.ReleaseSurfaces(); });
}

}  // namespace orbelune
