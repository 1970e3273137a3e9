#include "hosts/qt/surface_runs.h"

#include "core/error_trap.h"
#include "engine/engine.h"
#include "engine/run_flags.h"
#include "platform/qt/surface_widget.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 100;
constexpr double kIdleWait = 0.5;  // seconds between looks while the surface is too small

}  // namespace

SurfaceRuns::SurfaceRuns(SurfaceWidget& surface, bool fps)
    : surface_(surface), canvas_(kCanvasPixels, kCanvasPixels) {
  if (fps) surface_.SetOverlay(std::ref(frameRate_));
}

void SurfaceRuns::End() {
  ended_ = true;
  TheRunFlags().StopRequested = true;
}

void SurfaceRuns::Restart() {
  restart_ = true;
  TheRunFlags().StopRequested = true;
}

void SurfaceRuns::Run(const std::function<std::optional<QSize>()>& fit,
                      const std::function<bool()>& seen) {
  while (!ended_) {
    restart_ = false;
    const std::optional<QSize> size = fit();
    if (!size) break;
    if (Engine::CanPlaceOn(size->width(), size->height()))
      RunOnce(size->width(), size->height(), seen);
    else
      WaitForEvents(kIdleWait);
  }
}

// One run of the engine on the present size, until it is stopped.
void SurfaceRuns::RunOnce(int width, int height, const std::function<bool()>& seen) {
  Engine& engine = TheEngine();
  RunFlags& flags = TheRunFlags();
  const ErrorTrap quietly = ErrorTrap::Silent();
  const HDC dc = CreateWindowDC(surface_.Target(), width, height);
  flags.MouseExit = false;
  flags.StopRequested = false;
  quietly([&] { engine.PrepareRun(RunMode::FullScreen); });
  quietly([&] { engine.SetSurfaceSize(width, height); });
  quietly([&] { engine.Make_DCs(HostSurface{dc, width, height, &canvas_, RunMode::FullScreen}); });
  quietly([&] { engine.PlaceAllObjects(); });
  // A change that came while the surfaces were built stops this run at once.
  if (ended_ || restart_) flags.StopRequested = true;
  quietly([&] { engine.RunFrameLoop(RunMode::FullScreen, {}, seen); });
  quietly([&] { engine.ReleaseSurfaces(); });
  DeleteDC(dc);
}

}  // namespace orbelune
