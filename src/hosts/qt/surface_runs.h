#pragma once
// Flights one after another on a surface of a host's, each on the size the
// surface has when it starts, until the host ends them: the daemon's display
// mode (a surface inside the daemon's window) and --window (a surface that
// fills a window of our own). A change of size ends the present flight and
// the next one starts on the new size; a surface too small for any flight
// shows black until it grows.
#include <QSize>
#include <functional>
#include <optional>

#include "engine/run_flags.h"
#include "platform/qt/frame_rate_overlay.h"
#include "platform/text_canvas.h"
#include "settings/settings.h"

namespace orbelune {

class SurfaceWidget;

class SurfaceRuns {
 public:
  // `fps` draws the frame rate in a corner of every frame.
  SurfaceRuns(SurfaceWidget& surface, const Settings& settings, bool fps);

  // Runs until End. `fit` lays the surface out over what it draws in and
  // gives its size in device pixels, or nothing once that has gone. While
  // `seen` (when given) is false, nobody can see the surface: no frame is
  // drawn, and the flight goes on from where it stopped once it is true.
  void Run(const std::function<std::optional<QSize>()>& fit,
           const std::function<bool()>& seen = {});
  // Both take effect at the next test of the frame loop.
  void End();
  void Restart();

 private:
  void RunOnce(int width, int height, const std::function<bool()>& seen);

  SurfaceWidget& surface_;
  const Settings& settings_;
  RunFlags flags_;  // of the present run
  TextCanvas canvas_;
  FrameRateOverlay frameRate_;
  bool ended_ = false;
  bool restart_ = false;
};

}  // namespace orbelune
