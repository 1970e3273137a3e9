#pragma once
// The flight engine: one run of the animation on one surface. Hosts drive
// it through EngineRun (engine/engine_run.h), which holds the order of its
// steps, and RunFrameLoop (engine/frame_loop.h), the one loop of every host.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "engine/coordinate_random.h"
#include "engine/frame_damage.h"
#include "engine/run_flags.h"
#include "engine/sprite_ink.h"
#include "engine/sprite_pictures.h"
#include "platform/gdi.h"
#include "settings/settings.h"

namespace orbelune {

class TextCanvas;
class TurnBeat;

enum class RunMode { FullScreen, Preview };

struct FlyingObject {
  std::int32_t X = 0;
  std::int32_t XStep = 0;
  std::int32_t Y = 0;
  std::int32_t YStep = 0;
  float Depth = 0.0f;
};

// What a host lends to Make_DCs.
struct HostSurface {
  HDC hostDC = 0;           // the host window's own context; frames are shown here
  std::int32_t width = 0;   // W x H, the client size in pixels
  std::int32_t height = 0;
  TextCanvas* canvas = nullptr;  // the host's hidden picName(0)
  RunMode mode = RunMode::FullScreen;
  // The message's pictures of this run when another engine of it has already
  // rendered them (Engine::Pictures): shared, not rendered again, when they
  // hold this mode's sizes. The canvas is then not used.
  std::shared_ptr<const SpritePictures> pictures = nullptr;
};

class Engine {
 public:
  Engine(const Settings& settings, RunFlags& flags);
  ~Engine();

  static constexpr std::int32_t kMinSurface = 53;
  // False for a surface on which no object could ever be placed.
  static bool CanPlaceOn(std::int32_t width, std::int32_t height);

  void PrepareRun(RunMode mode);
  void SetSurfaceSize(std::int32_t width, std::int32_t height);
  void Make_DCs(const HostSurface& host);
  void PlaceAllObjects();
  // One pass without the wait and the yield: the warp ramp, then ShowImage.
  // For hosts that pace frames themselves (the recorder).
  void NextFrame();
  // One turn of the frame loop: the warp ramp, then ShowImage when the
  // window is to get this turn's frame, else MoveObjects.
  void Turn(bool present);
  // The end of a pass of the frame loop: FrameWait(FrameDelay), then one
  // yield; both block until the next pass is due on `turns`.
  void EndPass(const TurnBeat& turns);
  void ShowImage();
  // The objects move exactly as in ShowImage, and nothing is drawn or shown:
  // the turn of a frame that no window would show.
  void MoveObjects();
  // Waits `delay` on the clock seconds, blocking on until the window takes
  // the next frame.
  void FrameWait(float delay);
  // How long a frame presented now would wait for the engine's window.
  double SecondsUntilShown() const;
  void ReleaseSurfaces();
  // The message's pictures that Make_DCs made or shared for this run, for
  // the engines of the run's other surfaces; null before and after the run.
  const std::shared_ptr<const SpritePictures>& Pictures() const { return pictures_; }

  // A whole number in 0 .. limit - 1 that is not `avoid` when 100 draws allow.
  std::int16_t RandomCoordinate(std::int32_t limit, std::int32_t avoid);
  void InitImage(std::int16_t i);
  void InitStar(std::int16_t i);

  // Where the engine reads the clock seconds (seconds since midnight, as
  // exactly as the clock gives them; the rules read them in single
  // precision); the system clock unless a test installs another.
  void SetClock(std::function<double()> clock);

  // For an engine whose errors another one of the same run already reports
  // (the show on a monitor other than the primary, over the same settings):
  // from now on its failing statements are skipped without a word.
  void ReportNoErrors();

  // The run values, readable by hosts and tests.
  std::int32_t SurfaceWidth = 0, SurfaceHeight = 0, CenterX = 0, CenterY = 0;
  std::int32_t PreviewWidth = 0, PreviewHeight = 0;
  std::int16_t SpeedLevel = 0;
  float FrameDelay = 0.0f;
  float WarpFactor = 0.0f;
  bool TextEnabled = false;
  bool PreviewMode = false;
  bool FrameWaitBusy = false;
  // Clear and present the whole surface every frame instead of only what
  // changed; the pixels are the same either way (kept for comparison).
  bool FullClearEachFrame = false;
  std::int16_t StarCount = 0;
  SpriteTable SpriteStrip{};                  // indices 1..36
  std::vector<FlyingObject> ImageObjects;     // index 0 unused
  std::vector<FlyingObject> StarObjects;      // index 0 unused
  std::vector<std::int16_t> StarBrushIndex;   // index 0 unused

  // The drawing surfaces of the run.
  HDC BackBufferDC = 0;
  HBITMAP BackBufferBitmap = 0, BackBufferOldBitmap = 0;
  HDC SpriteDC = 0;
  HBITMAP SpriteBitmap = 0, SpriteOldBitmap = 0;
  std::array<HBRUSH, 5> StarBrushes{};  // indices 1..4

 private:
  const Settings& settings_;
  RunFlags& flags_;
  HDC presentDC_ = 0;
  std::shared_ptr<const SpritePictures> pictures_;  // SpriteDC and its bitmaps belong to it
  float rampLimit_ = 0.0f;
  CoordinateRandom random_;  // re-seeded from the clock at every RandomCoordinate
  std::function<double()> clock_;
  FrameDamage damage_;
  SpriteInk ink_;  // of the strip's cells, as they are drawn
  // The frame's statements run every frame: a statement that fails the same
  // way each time (a hand-edited speed that makes the slowness 0) is told
  // once a run, not once for every object of every frame.
  ErrorTrap frameTrap_;
  bool reportsErrors_ = true;

  void InitObject(FlyingObject& o);
  void Step(FlyingObject& o, std::int16_t c);
  float ClockReading() const { return static_cast<float>(clock_()); }
  void RenderPictures(const HostSurface& host, const ErrorTrap& trap, std::int16_t maxSize);
  void SharePictures(std::shared_ptr<const SpritePictures> pictures);
  void StepObjects(bool draw);
  void DrawImages(std::int16_t c, float b, bool draw);
  void DrawStars(std::int16_t c, float b, bool draw);
  void PresentFrame();
  using Block = std::function<void(double seconds)>;
  void WaitOnClock(float delay, const std::function<double()>& untilNext, const Block& block);
  void YieldAfterPass(const TurnBeat& turns);
};

}  // namespace orbelune
