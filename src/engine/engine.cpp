// The run values and the frame loop.
#include "engine/engine.h"

#include "core/convert.h"
#include "core/runtime_error.h"
#include "engine/motion.h"
#include "engine/turn_beat.h"
#include "platform/clock.h"
#include "platform/toolkit.h"

namespace orbelune {

Engine::Engine(const Settings& settings, RunFlags& flags)
    : settings_(settings),
      flags_(flags),
      clock_(&ExactClockSeconds),
      frameTrap_("Module1 - Show Image", {kTypeMismatch, kInvalidPropertyValue, kInvalidCall, kOverflow}) {
  frameTrap_.ReportingEachCodeOnce();
}

Engine::~Engine() = default;

bool Engine::CanPlaceOn(std::int32_t width, std::int32_t height) {
  // Start points lie 25 pixels inside the edges and off the centre lines; a
  // coordinate must also fit the 16 bits it is drawn from.
  constexpr std::int32_t kMaxSide = 32767;
  return width >= kMinSurface && height >= kMinSurface && width <= kMaxSide && height <= kMaxSide;
}

void Engine::ReportNoErrors() {
  reportsErrors_ = false;
  frameTrap_ = ErrorTrap::Silent();
}

void Engine::SetClock(std::function<double()> clock) {
  clock_ = clock ? std::move(clock) : std::function<double()>(&ExactClockSeconds);
}

void Engine::SetSurfaceSize(std::int32_t width, std::int32_t height) {
  SurfaceWidth = width;
  SurfaceHeight = height;
  CenterX = IntDiv(width, 2);
  CenterY = IntDiv(height, 2);
  if (PreviewMode) {
    PreviewWidth = width;
    PreviewHeight = height;
  }
  damage_.Forget();
}

void Engine::PrepareRun(RunMode mode) {
  const bool preview = mode == RunMode::Preview;
  PreviewMode = preview;
  const double speed = settings_.Playspeed;
  SpeedLevel = preview ? ToInt16(speed * 0.5 + 10) : ToInt16(speed * 0.85 + 15);
  TextEnabled = !settings_.UserText.empty();
  FrameDelay = static_cast<float>(100 - SpeedLevel) / 50000.0f;
  WarpFactor = preview ? 0.001f : 0.0001f;
  rampLimit_ = static_cast<float>(SpeedLevel) / (preview ? 200.0f : 100.0f);
  frameTrap_.ForgetReported();
}

void Engine::NextFrame() { Turn(true); }

void Engine::Turn(bool present) {
  WarpFactor = motion::RampedWarp(WarpFactor, rampLimit_);
  if (present)
    ShowImage();
  else
    MoveObjects();
}

double Engine::SecondsUntilShown() const { return SecondsUntilFrameDue(presentDC_); }

void Engine::EndPass(const TurnBeat& turns) {
  WaitOnClock(FrameDelay, [&turns] { return turns.SecondsUntilPass(); },
              [&turns](double seconds) { turns.Block(seconds); });
  YieldAfterPass(turns);
}

// The yield that ends a pass lasts until the next pass is due, handling
// events meanwhile (a run without delay has no wait of its own before it);
// the next turn is then taken at once, with one wake-up. A stop or an exit
// asked for meanwhile ends it.
void Engine::YieldAfterPass(const TurnBeat& turns) {
  double due = turns.SecondsUntilPass();
  if (due <= 0.0 || flags_.StopRequested || flags_.MouseExit) return YieldInFrameLoop();
  for (; due > 0.0 && !flags_.StopRequested && !flags_.MouseExit; due = turns.SecondsUntilPass())
    turns.Block(due);
}

}  // namespace orbelune
