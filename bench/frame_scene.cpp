/*
 * Turns the engine's current objects into a plain list of sprite copies and discs, without moving
 * any of them, and compares finished frames. SceneOf walks the images and then the stars, noting
 * beside each operation the part of the frame it touches, and last copies the strip's pixels out
 * of the engine. The scene therefore holds its own pixels, but a disc's brush is still an index
 * into the engine's brushes.
 */
#include "frame_scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/motion.h"

namespace orbelune::bench {
namespace {

// Clips to the frame: x = -10 with w = 30 gives left 0 and right 20. A rectangle wholly outside is
// dropped, and overlapping ones are not merged.
void Cover(FrameScene& scene, int x, int y, int w, int h) {
  const RECT r{std::max(x, 0), std::max(y, 0), std::min(x + w, scene.width),
               std::min(y + h, scene.height)};
  if (r.left < r.right && r.top < r.bottom) scene.covered.push_back(r);
}

}  // namespace

FrameScene SceneOf(const Engine& engine, const Settings& settings) {
  FrameScene scene;
  scene.width = engine.SurfaceWidth;
  scene.height = engine.SurfaceHeight;
  const float b = motion::Growth(engine.SpeedLevel);
  // Element 0 is skipped in both object lists.
  for (std::size_t i = 1; i < engine.ImageObjects.size(); ++i) {
    const FlyingObject& o = engine.ImageObjects[i];
    const SpriteCell& cell = engine.SpriteStrip[static_cast<std::size_t>(motion::ImageSize(o.Depth, b))];
    // Centres the cell on the object. Halves round to even in the default rounding mode: X = 100
    // with a width of 25 gives 87.5, hence 88.
    const SpriteCopy s{static_cast<int>(std::nearbyint(o.X - cell.Width / 2.0)),
                       static_cast<int>(std::nearbyint(o.Y - cell.Height / 2.0)), cell.Width,
                       cell.Height, cell.SrcY};
    scene.sprites.push_back(s);
    Cover(scene, s.x, s.y, s.width, s.height);
  }
  constexpr std::uint32_t kColours[] = {0xFF7D3232, 0xFF327D32, 0xFF32327D, 0xFF7D7D7D};
  for (std::size_t i = 1; i < engine.StarObjects.size(); ++i) {
    const FlyingObject& o = engine.StarObjects[i];
    // The size check keeps the lookup inside StarBrushIndex when that list is shorter than the
    // stars.
    const bool coloured = settings.StarColor != 0 && i < engine.StarBrushIndex.size();
    const std::int16_t brush = coloured ? engine.StarBrushIndex[i] : 0;
    // Brushes count from 1 and the colours from 0, so brush 2 takes kColours[1], 0xFF327D32; brush
    // 0 is white.
    const Disc d{o.X, o.Y, motion::StarDiameter(o.Depth, b), brush,
                 brush > 0 ? kColours[brush - 1] : 0xFFFFFFFF};
    scene.discs.push_back(d);
    Cover(scene, d.x, d.y, d.diameter, d.diameter);
  }
  // The strip's size comes from two cells: cell 36 gives the width, and the bottom edge of cell 1
  // gives the height.
  const SpriteCell& last = engine.SpriteStrip[1];
  scene.stripWidth = engine.SpriteStrip[36].Width;
  scene.stripHeight = last.SrcY + last.Height;
  scene.strip.resize(static_cast<std::size_t>(scene.stripWidth) * scene.stripHeight);
  // This context draws straight into the vector's memory, so the vector must have its final size
  // first.
  const HDC copy = CreatePixelsDC(scene.strip.data(), scene.stripWidth, scene.stripHeight,
                                  scene.stripWidth);
  BitBlt(copy, 0, 0, scene.stripWidth, scene.stripHeight, engine.SpriteDC, 0, 0, SRCCOPY);
  DeleteDC(copy);
  return scene;
}

MemoryScreen::MemoryScreen(int width, int height)
    : width_(width), pixels_(static_cast<std::size_t>(width) * height) {}

// The stride counts pixels, not bytes. Nothing is clipped here, so the rectangle must lie within
// the frame.
void MemoryScreen::Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
                           int height) {
  for (int row = 0; row < height; ++row) {
    std::memcpy(&pixels_[static_cast<std::size_t>(y + row) * width_ + x],
                pixels + static_cast<std::ptrdiff_t>(row) * stride,
                static_cast<std::size_t>(width) * 4);
  }
}

long DifferingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return -1;
  long n = 0;
  // Only the colour counts: QPainter and cairo leave the unused byte as they like.
  for (std::size_t i = 0; i < a.size(); ++i) n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
  return n;
}

}  // namespace orbelune::bench
