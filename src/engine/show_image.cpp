// One frame: clear, move and draw every text image, then every star, and
// show the result in one transfer.
#include <algorithm>
#include <cstdint>

#include "core/convert.h"
#include "core/error_trap.h"
#include "core/runtime_error.h"
#include "engine/engine.h"
#include "engine/motion.h"

namespace orbelune {
namespace {

std::size_t Count(std::int32_t wanted, std::size_t arraySize) {
  // An array that could not be created holds no objects.
  if (wanted < 1 || arraySize < 2) return 0;
  return std::min(static_cast<std::size_t>(wanted), arraySize - 1);
}

}  // namespace

// One object step; each statement is skipped on its own when it fails.
void Engine::Step(FlyingObject& o, std::int16_t c) {
  const ErrorTrap& trap = frameTrap_;
  float h = 0.0f;
  trap([&] { o.Depth = motion::NextDepth(o.Depth, c); });
  trap([&] { h = o.Depth * WarpFactor; });
  trap([&] { o.X = motion::NextCoordinate(o.X, o.XStep, CenterX, h, c); });
  trap([&] { o.Y = motion::NextCoordinate(o.Y, o.YStep, CenterY, h, c); });
}

void Engine::ShowImage() { StepObjects(true); }

void Engine::MoveObjects() { StepObjects(false); }

// Without drawing, the back buffer keeps the last frame drawn, which the
// damage still describes: the next frame drawn clears and presents it as it
// would after a frame of its own.
void Engine::StepObjects(bool draw) {
  if (flags_.StopRequested) return;
  const ErrorTrap& trap = frameTrap_;
  if (draw) {
    trap([&] {
      damage_.ClearBackBuffer(BackBufferDC, SurfaceWidth, SurfaceHeight, FullClearEachFrame);
    });
  }
  std::int16_t c = 0;
  float b = 0.0f;
  trap([&] { c = motion::Slowness(settings_.Playspeed); });
  trap([&] { b = motion::Growth(SpeedLevel); });
  if (TextEnabled) DrawImages(c, b, draw);
  if (flags_.StopRequested) return damage_.Abandon();
  if (settings_.StarEnabl != 0) DrawStars(c, b, draw);
  if (flags_.StopRequested) return damage_.Abandon();
  if (draw)
    PresentFrame();
  else
    FrameSkipped(presentDC_);
}

void Engine::DrawImages(std::int16_t c, float b, bool draw) {
  const ErrorTrap& trap = frameTrap_;
  std::int16_t s = 0;
  std::int32_t left = 0, top = 0;
  const std::size_t count = Count(settings_.NumPics, ImageObjects.size());
  for (std::size_t i = 1; i <= count; ++i) {
    if (flags_.StopRequested) return;
    FlyingObject& o = ImageObjects[i];
    Step(o, c);
    trap([&] { s = motion::ImageSize(o.Depth, b); });
    const SpriteCell& cell = SpriteStrip[static_cast<std::size_t>(s)];
    if (draw) {
      trap([&] { left = ToInt32(o.X - cell.Width / 2.0); });
      trap([&] { top = ToInt32(o.Y - cell.Height / 2.0); });
      trap([&] {
        BitBlt(BackBufferDC, ToInt16(left), ToInt16(top), ToInt16(cell.Width),
               ToInt16(cell.Height), SpriteDC, 0, ToInt16(cell.SrcY), SRCCOPY);
      });
      // Outside the cell's ink the copy left black: nothing there to present
      // now or to clear next frame.
      const InkBox& ink = ink_.Of(SpriteDC, SpriteStrip, static_cast<std::size_t>(s));
      damage_.Record(BackBufferDC,
                     RECT{left + ink.left, top + ink.top, left + ink.right, top + ink.bottom});
    }
    trap([&] {
      const std::int64_t x = o.X, y = o.Y, w = cell.Width, h = cell.Height;
      if (x < -w || x > SurfaceWidth + w || y < -h || y > SurfaceHeight + h || o.Depth > 30.0f) {
        InitImage(static_cast<std::int16_t>(i));
      }
    });
  }
}

void Engine::DrawStars(std::int16_t c, float b, bool draw) {
  const ErrorTrap& trap = frameTrap_;
  const bool coloured = settings_.StarColor != 0;
  std::int16_t m = 0;
  HGDIOBJ kept = 0;
  const std::size_t count = Count(StarCount, StarObjects.size());
  for (std::size_t i = 1; i <= count; ++i) {
    if (flags_.StopRequested) return;
    FlyingObject& o = StarObjects[i];
    Step(o, c);
    if (draw) {
      trap([&] { m = motion::StarDiameter(o.Depth, b); });
      if (coloured) {
        trap([&] {
          if (i >= StarBrushIndex.size()) throw RuntimeError(kSubscriptOutOfRange);
          const std::int16_t brush = StarBrushIndex[i];
          if (brush < 1 || brush > 4) throw RuntimeError(kSubscriptOutOfRange);
          kept = SelectObject(BackBufferDC, StarBrushes[static_cast<std::size_t>(brush)]);
        });
      }
      // The right and bottom edges go through 16 bits. An edge that does not
      // fit skips this star's ellipse, as a text image whose place does not
      // fit is not copied; left to an edge of the star before, it would draw a
      // bar across the surface.
      trap([&] {
        const std::int16_t right = ToInt16(static_cast<double>(o.X) + m);
        const std::int16_t bottom = ToInt16(static_cast<double>(o.Y) + m);
        Ellipse(BackBufferDC, o.X, o.Y, right, bottom);
      });
      if (coloured) trap([&] { SelectObject(BackBufferDC, kept); });
      damage_.Record(BackBufferDC);
    }
    trap([&] {
      if (o.X < 0 || o.X > SurfaceWidth || o.Y < 0 || o.Y > SurfaceHeight || o.Depth > 50.0f) {
        InitStar(static_cast<std::int16_t>(i));
      }
    });
  }
}

void Engine::PresentFrame() {
  const ErrorTrap& trap = frameTrap_;
  trap([&] {
    const std::int32_t w = PreviewMode ? PreviewWidth : SurfaceWidth;
    const std::int32_t h = PreviewMode ? PreviewHeight : SurfaceHeight;
    damage_.Present(presentDC_, BackBufferDC, w, h, FullClearEachFrame);
  });
}

}  // namespace orbelune
