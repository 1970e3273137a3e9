#pragma once
// One frame of a show as a list of drawing operations, so that other
// libraries can draw exactly what the engine draws: the black fill, one
// rectangle copy from the text strip per image, one outlined disc per star.
#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace orbelune::bench {

struct SpriteCopy {
  int x, y, width, height, srcY;
};
struct Disc {
  int x, y, diameter;
  std::uint32_t fill;  // 0xFFRRGGBB
};

struct FrameScene {
  int width = 0, height = 0;
  std::vector<SpriteCopy> sprites;
  std::vector<Disc> discs;
  // The strip's pixels, as the engine holds them.
  std::vector<std::uint32_t> strip;
  int stripWidth = 0, stripHeight = 0;
};

// The frame that the engine's objects describe now.
FrameScene SceneOf(const Engine& engine, const Settings& settings);

// A window that keeps what is presented, as the show's window does.
class MemoryScreen : public PresentTarget {
 public:
  MemoryScreen(int width, int height);
  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
               int height) override;

 private:
  int width_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace orbelune::bench
