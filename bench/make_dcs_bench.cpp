// Building the surfaces of a full-screen run: the back buffer, the 36 sizes
// of the default message in the strip, and releasing them again.
#include <benchmark/benchmark.h>

#include "frame_scene.h"
#include "platform/text_canvas.h"

namespace orbelune::bench {
namespace {

void BM_Make_DCs_FullScreen(benchmark::State& state) {
  const Settings settings{70, 15, "John Doe", "16711680", "Arial", "0", "0", -1, -1, 0, 5};
  RunFlags flags;
  Engine engine(settings, flags);
  MemoryScreen screen(1920, 1080);
  const HDC window = CreateWindowDC(screen, 1920, 1080);
  TextCanvas canvas(100, 100);
  engine.PrepareRun(RunMode::FullScreen);
  engine.SetSurfaceSize(1920, 1080);
  for (auto _ : state) {
    engine.Make_DCs(HostSurface{window, 1920, 1080, &canvas, RunMode::FullScreen});
    engine.ReleaseSurfaces();
  }
  DeleteDC(window);
}

}  // namespace

BENCHMARK(BM_Make_DCs_FullScreen)->Unit(benchmark::kMillisecond);

}  // namespace orbelune::bench
