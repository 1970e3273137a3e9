#pragma once
// An engine with everything a host lends it: a window that keeps what is
// presented, a text canvas and the run flags.
#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "support/screen_capture.h"
#include "platform/text_canvas.h"
#include "settings/settings_file.h"

namespace orbelune::test {

// The settings of a fresh installation with the shadow on, so that every
// cell of the strip shows it.
inline Settings DefaultSettings() {
  Settings s = orbelune::DefaultSettings();
  s.ShadEnabl = -1;
  return s;
}
inline Settings LargestSettings() {
  Settings s = DefaultSettings();
  s.NumPics = 99;
  s.NumStars = 10;
  s.StarColor = -1;
  return s;
}

// An engine with no surfaces: for the run values, placement and waiting.
struct BareEngine {
  explicit BareEngine(Settings s = {}) : settings(std::move(s)), engine(settings, flags) {}
  Settings settings;
  RunFlags flags;
  Engine engine;
};

inline Settings AtSpeed(std::int16_t speed) {
  Settings s;
  s.Playspeed = speed;
  return s;
}

// The frame loop over one engine, as the preview and the daemon's mode run it.
inline void RunAlone(RunFlags& flags, Engine& engine, std::function<bool()> goesOn = {},
                     std::function<bool()> seen = {}) {
  RunFrameLoop(flags, FrameLoop{[&engine] { return std::vector<Engine*>{&engine}; },
                                std::move(goesOn), std::move(seen)});
}

struct EngineRig {
  // `pictures`: another engine's, to be shared (HostSurface::pictures).
  EngineRig(Settings s, int width, int height, RunMode mode = RunMode::FullScreen,
            std::shared_ptr<const SpritePictures> pictures = nullptr)
      : settings(std::move(s)), engine(settings, flags), screen(width, height), canvas(100, 100) {
    window = CreateWindowDC(screen, width, height);
    engine.PrepareRun(mode);
    engine.SetSurfaceSize(width, height);
    if (mode == RunMode::Preview) {
      engine.PreviewWidth = width;
      engine.PreviewHeight = height;
    }
    engine.Make_DCs(HostSurface{window, width, height, &canvas, mode, std::move(pictures)});
  }
  ~EngineRig() {
    engine.ReleaseSurfaces();
    DeleteDC(window);
  }
  // The back buffer's pixels as they are now.
  std::vector<std::uint32_t> BackBuffer() const {
    return Pixels(engine.BackBufferDC, engine.SurfaceWidth, engine.SurfaceHeight);
  }
  static std::vector<std::uint32_t> Pixels(HDC dc, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
    const HDC copy = CreatePixelsDC(pixels.data(), width, height, width);
    BitBlt(copy, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    DeleteDC(copy);
    return pixels;
  }

  Settings settings;
  RunFlags flags;
  Engine engine;
  ScreenCapture screen;
  TextCanvas canvas;
  HDC window = 0;
};

}  // namespace orbelune::test
