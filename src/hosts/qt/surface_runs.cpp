#include "hosts/qt/surface_runs.h"

#include "core/error_trap.h"
#include "engine/engine_run.h"
#include "engine/frame_loop.h"
#include "platform/qt/surface_widget.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 100;
constexpr double kIdleWait = 0.5;  // seconds between looks while the surface is too small

}  // namespace

SurfaceRuns::SurfaceRuns(SurfaceWidget& surface, const Settings& settings, bool fps)
    : surface_(surface), settings_(settings), canvas_(kCanvasPixels, kCanvasPixels) {
  if (fps) surface_.SetOverlay(std::ref(frameRate_));
}

void SurfaceRuns::End() {
  ended_ = true;
  flags_.StopRequested = true;
}

void SurfaceRuns::Restart() {
  restart_ = true;
  flags_.StopRequested = true;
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

// One run of the engine on the present size, until it is stopped: the
// daemon's reshape is a fresh run on the new size.
void SurfaceRuns::RunOnce(int width, int height, const std::function<bool()>& seen) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  const HDC dc = CreateWindowDC(surface_.Target(), width, height);
  flags_ = RunFlags{};
  {
    EngineRun run(settings_, flags_, RunMode::FullScreen,
                  RunSurface{dc, width, height, &canvas_, nullptr}, quietly);
    run.Place(quietly);
    // A change that came while the surfaces were built stops this run at once.
    if (ended_ || restart_) flags_.StopRequested = true;
    Engine& engine = run.engine();
    quietly([&] {
      RunFrameLoop(flags_, FrameLoop{[&engine] { return std::vector<Engine*>{&engine}; }, {}, seen});
    });
  }
  DeleteDC(dc);
}

}  // namespace orbelune
