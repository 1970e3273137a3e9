// Frames of fixed flights, as checksums: the same table holds on every
// platform the engine is built for (the Linux program and the Windows one run
// this same test), so both draw every frame pixel for pixel alike. The text
// picture is the one thing a platform draws itself (its own font engine), so
// these flights fly a fixed pattern in place of the rendered message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/engine_rig.h"

namespace orbelune {
namespace {
using test::EngineRig;

// FNV-1a over the pixels.
std::uint64_t Checksum(const std::vector<std::uint32_t>& pixels) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint32_t pixel : pixels) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (pixel >> shift) & 0xFFu;
      hash *= 0x100000001b3ull;
    }
  }
  return hash;
}

// Cell `size` of the fixed strip: 2 * size + 4 by size + 2 pixels, stacked.
constexpr int CellWidth(int size) { return 2 * size + 4; }
constexpr int CellHeight(int size) { return size + 2; }

// Puts the fixed pattern into the strip the run rendered (its cells of sizes
// 1 to 36, or to 18 in a preview) and lays those cells out anew over it.
void FlyThePattern(Engine& engine) {
  int sizes = 0, widest = 0, bottom = 0, patternHeight = 0;
  for (int size = 1; size <= 36; ++size) {
    const SpriteCell& cell = engine.SpriteStrip[size];
    if (cell.Width == 0) break;
    sizes = size;
    widest = std::max(widest, cell.Width);
    bottom = std::max(bottom, cell.SrcY + cell.Height);
    patternHeight += CellHeight(size);
  }
  const int patternWidth = CellWidth(sizes);
  ASSERT_GE(sizes, 18);
  ASSERT_GE(widest, patternWidth) << "the rendered strip is too narrow for the pattern";
  ASSERT_GE(bottom, patternHeight) << "the rendered strip is too short for the pattern";
  std::vector<std::uint32_t> pattern(static_cast<std::size_t>(patternWidth) * patternHeight);
  for (int y = 0; y < patternHeight; ++y) {
    for (int x = 0; x < patternWidth; ++x) {
      const auto v = static_cast<std::uint32_t>(x * 7 + y * 13);
      pattern[static_cast<std::size_t>(y) * patternWidth + x] =
          0xFF000000u | ((v * 37u) & 0xFFu) << 16 | ((v * 91u) & 0xFFu) << 8 | (v & 0xFFu);
    }
  }
  const HDC source = CreatePixelsDC(pattern.data(), patternWidth, patternHeight, patternWidth);
  BitBlt(engine.SpriteDC, 0, 0, patternWidth, patternHeight, source, 0, 0, SRCCOPY);
  DeleteDC(source);
  int top = 0;
  for (int size = 1; size <= sizes; ++size) {
    engine.SpriteStrip[size] = SpriteCell{0, top, CellWidth(size), CellHeight(size)};
    top += CellHeight(size);
  }
}

struct Flight {
  const char* name;
  Settings settings;
  RunMode mode;
  int width, height;
  // The checksum of the window after frames 1, 25, 100 and 300.
  std::vector<std::uint64_t> expected;
};

Settings With(Settings s, const std::string& text, std::int16_t speed) {
  s.UserText = text;
  s.Playspeed = speed;
  return s;
}

TEST(FrozenFrames, EveryPlatformDrawsTheSameFrames) {
  const Flight flights[] = {
      {"largest, coloured stars", With(test::LargestSettings(), "WWWWWWWWWWWW", 100),
       RunMode::FullScreen, 320, 240,
       {0x9f68102116c3de4ull, 0x3b42c2ef4758f818ull,
        0xedd89df24f28321cull, 0x30286247196ea3eeull}},
      {"defaults", With(test::DefaultSettings(), "WWWWWWWWWWWW", 70), RunMode::FullScreen, 400,
       300,
       {0xe3ff7e56ffc5953aull, 0xbfcf18314c54d894ull,
        0x8056c704f5e22c3bull, 0x87f337f42d9cf351ull}},
      {"stars only", With(test::LargestSettings(), "", 40), RunMode::FullScreen, 300, 200,
       {0xfc95df46d108a69bull, 0xa4b8aa149623b7c7ull,
        0xb7c8767aaa7bd99ull, 0x75bbfcf75a1d5c92ull}},
      {"preview", With(test::DefaultSettings(), "WWWWWWWWWWWW", 70), RunMode::Preview, 152, 112,
       {0x24f0725abd23fdfaull, 0x86f14825c0264657ull,
        0x9d6f5d8e43253714ull, 0x166cee612883911ull}},
  };
  const int kChecked[] = {1, 25, 100, 300};
  for (const Flight& flight : flights) {
    SCOPED_TRACE(flight.name);
    EngineRig rig(flight.settings, flight.width, flight.height, flight.mode);
    if (!flight.settings.UserText.empty()) FlyThePattern(rig.engine);
    rig.engine.SetClock([calls = 0]() mutable { return 3600.0 + ++calls * 0.004; });
    rig.engine.PlaceAllObjects();
    std::vector<std::uint64_t> sums;
    for (int frame = 1; frame <= kChecked[3]; ++frame) {
      rig.engine.NextFrame();
      for (int checked : kChecked)
        if (frame == checked) sums.push_back(Checksum(rig.screen.Pixels()));
    }
    ASSERT_EQ(rig.screen.Frames(), kChecked[3]);
    for (std::size_t i = 0; i < sums.size(); ++i)
      EXPECT_EQ(sums[i], flight.expected[i])
          << "frame " << kChecked[i] << ": 0x" << std::hex << sums[i];
  }
}

}  // namespace
}  // namespace orbelune
