#include "frame_scene.h"

#include <cmath>
#include <cstring>

#include "engine/motion.h"

namespace orbelune::bench {

FrameScene SceneOf(const Engine& engine, const Settings& settings) {
  FrameScene scene;
  scene.width = engine.SurfaceWidth;
  scene.height = engine.SurfaceHeight;
  const float b = motion::Growth(engine.SpeedLevel);
  for (std::size_t i = 1; i < engine.ImageObjects.size(); ++i) {
    const FlyingObject& o = engine.ImageObjects[i];
    const SpriteCell& cell = engine.SpriteStrip[motion::ImageSize(o.Depth, b)];
    scene.sprites.push_back({static_cast<int>(std::nearbyint(o.X - cell.Width / 2.0)),
                             static_cast<int>(std::nearbyint(o.Y - cell.Height / 2.0)),
                             cell.Width, cell.Height, cell.SrcY});
  }
  constexpr std::uint32_t kColours[] = {0xFF7D3232, 0xFF327D32, 0xFF32327D, 0xFF7D7D7D};
  for (std::size_t i = 1; i < engine.StarObjects.size(); ++i) {
    const FlyingObject& o = engine.StarObjects[i];
    const std::uint32_t fill = settings.StarColor != 0 && i < engine.StarBrushIndex.size()
                                   ? kColours[(engine.StarBrushIndex[i] + 3) % 4]
                                   : 0xFFFFFFFF;
    scene.discs.push_back({o.X, o.Y, motion::StarDiameter(o.Depth, b), fill});
  }
  const SpriteCell& last = engine.SpriteStrip[1];
  scene.stripWidth = engine.SpriteStrip[36].Width;
  scene.stripHeight = last.SrcY + last.Height;
  scene.strip.resize(static_cast<std::size_t>(scene.stripWidth) * scene.stripHeight);
  const HDC copy = CreatePixelsDC(scene.strip.data(), scene.stripWidth, scene.stripHeight,
                                  scene.stripWidth);
  BitBlt(copy, 0, 0, scene.stripWidth, scene.stripHeight, engine.SpriteDC, 0, 0, SRCCOPY);
  DeleteDC(copy);
  return scene;
}

MemoryScreen::MemoryScreen(int width, int height)
    : width_(width), pixels_(static_cast<std::size_t>(width) * height) {}

void MemoryScreen::Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
                           int height) {
  for (int row = 0; row < height; ++row) {
    std::memcpy(&pixels_[static_cast<std::size_t>(y + row) * width_ + x],
                pixels + static_cast<std::ptrdiff_t>(row) * stride,
                static_cast<std::size_t>(width) * 4);
  }
}

}  // namespace orbelune::bench
