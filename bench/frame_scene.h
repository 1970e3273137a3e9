#pragma once
// One frame of a show, frozen, as a list of drawing operations, so that every
// library draws exactly the same job: clear (the whole frame, or the
// rectangles the frame covers), one rectangle copy from the text strip per
// image, one outlined disc per star.
#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace orbelune::bench {

struct SpriteCopy {
  int x, y, width, height, srcY;
};
struct Disc {
  int x, y, diameter;
  std::int16_t brush;  // 0: the context's white brush, else StarBrushes[brush]
  std::uint32_t fill;  // 0xFFRRGGBB
};

enum class Clear { Full, Changed };

struct FrameScene {
  int width = 0, height = 0;
  std::vector<SpriteCopy> sprites;
  std::vector<Disc> discs;
  std::vector<RECT> covered;  // what each operation covers, clipped to the frame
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

// How many pixels of two frames differ.
long DifferingPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);

}  // namespace orbelune::bench
