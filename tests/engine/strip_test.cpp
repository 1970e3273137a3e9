#include <gtest/gtest.h>

#include "core/convert.h"
#include "support/engine_rig.h"
#include "support/test_support.h"

namespace orbelune {
namespace {
using test::EngineRig;

// The line height of the message at `size` in the rig's font.
float LineHeight(const Settings& s, int size) {
  TextCanvas canvas(10, 10);
  canvas.SetFontName(s.UserFntNm);
  canvas.SetFontSize(static_cast<float>(size));
  return canvas.TextHeight(s.UserText);
}

TEST(SpriteStrip, FullScreenCellsLieOneUnderAnotherFrom36Down) {
  EngineRig rig(test::DefaultSettings(), 320, 200);
  const auto& strip = rig.engine.SpriteStrip;
  EXPECT_EQ(strip[36].SrcY, 0);
  for (int size = 1; size <= 36; ++size) {
    EXPECT_EQ(strip[size].SrcX, 0) << size;
    EXPECT_GT(strip[size].Width, 0) << size;
    EXPECT_GT(strip[size].Height, 0) << size;
    if (size < 36) {
      // Each top is the whole-number top of the next larger size plus that size's line height,
      // converted again. Starting from the stored SrcY follows this conversion at every cell,
      // where a sum of unrounded heights could drift off.
      const float below = static_cast<float>(strip[size + 1].SrcY) + LineHeight(rig.settings, size + 1);
      EXPECT_EQ(strip[size].SrcY, ToInt16(below)) << size;
      EXPECT_GT(strip[size].SrcY, strip[size + 1].SrcY) << size;
      EXPECT_LE(strip[size].Width, strip[size + 1].Width) << size;
    }
  }
  EXPECT_EQ(rig.canvas.Width(), 1) << "the canvas is left at 1 x 1";
  EXPECT_EQ(rig.canvas.Height(), 1);
}

TEST(SpriteStrip, PreviewRendersOnly18Sizes) {
  EngineRig rig(test::DefaultSettings(), 160, 120, RunMode::Preview);
  const auto& strip = rig.engine.SpriteStrip;
  EXPECT_EQ(strip[18].SrcY, 0);
  EXPECT_GT(strip[1].SrcY, 0);
  // A width of 0 marks a size that was not rendered; 18 takes the top place that 36 has in a
  // full-screen run.
  for (int size = 19; size <= 36; ++size) {
    EXPECT_EQ(strip[size].Width, 0) << size;
    EXPECT_EQ(strip[size].Height, 0) << size;
    EXPECT_EQ(strip[size].SrcY, 0) << size;
  }
}

// The edges are inclusive and start out inverted, so the first lit pixel sets all four. With no
// lit pixel, right stays at -1.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// The box around every lit pixel of a cell of the strip.
Box LitBox(const EngineRig& rig, int size) {
  const SpriteCell& cell = rig.engine.SpriteStrip[size];
  // The copy starts at the top of the strip and is as wide as the cell, so rows are counted from
  // the strip's top and the row length is cell.Width.
  const auto pixels = EngineRig::Pixels(rig.engine.SpriteDC, cell.Width, cell.SrcY + cell.Height);
  Box box;
  for (int y = cell.SrcY; y < cell.SrcY + cell.Height; ++y) {
    for (int x = 0; x < cell.Width; ++x) {
      if ((pixels[static_cast<std::size_t>(y) * cell.Width + x] & 0xFFFFFF) == 0) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      // Rows are kept relative to the cell, so boxes from different strips can be compared.
      box.top = std::min(box.top, y - cell.SrcY);
      box.bottom = std::max(box.bottom, y - cell.SrcY);
    }
  }
  return box;
}

// The message in red, rendered without and with its shadow.
struct RedMessage {
  static Settings Red(bool shadow) {
    Settings s = test::DefaultSettings();
    s.ShadEnabl = shadow ? -1 : 0;
    // The colour is a decimal number with red in its lowest byte, so 255 is pure red.
    s.UserColor = "255";
    return s;
  }
  EngineRig without{Red(false), 200, 100};
  EngineRig with{Red(true), 200, 100};
};

TEST(SpriteStrip, ShadowShowsOnePixelRightAndBelow) {
  RedMessage strips;
  const EngineRig &without = strips.without, &with = strips.with;
  for (int size : {36, 20, 12}) {
    const Box a = LitBox(without, size), b = LitBox(with, size);
    EXPECT_EQ(b.left, a.left) << size;
    EXPECT_EQ(b.top, a.top) << size;
    // The shadow moves the right and bottom edges by one pixel and leaves left and top alone,
    // because the text itself stays where it was.
    EXPECT_EQ(b.right, a.right + 1) << size;
    EXPECT_EQ(b.bottom, a.bottom + 1) << size;
  }
  // Without the shadow the cells hold the message colour on black only.
  const SpriteCell& cell = without.engine.SpriteStrip[36];
  const auto pixels = EngineRig::Pixels(without.engine.SpriteDC, cell.Width, cell.Height);
  // The mask picks green and blue. Red may take any value, since smoothed edges are darker shades
  // of it.
  for (std::uint32_t p : pixels) EXPECT_EQ(p & 0x00FFFF, 0u);
}

// The shadow is light grey 0xC0C0C0, lies one pixel right and below, and
// under the text: where the message covers a pixel whole, the message's
// colour shows; where only the shadow does, its grey.
TEST(SpriteStrip, ShadowIsLightGreyUnderTheText) {
  constexpr std::uint32_t kRed = 0xFFFF0000u, kGrey = 0xFFC0C0C0u, kBlackPixel = 0xFF000000u;
  RedMessage strips;
  const EngineRig &without = strips.without, &with = strips.with;
  for (int size : {36, 20}) {
    const SpriteCell& cell = without.engine.SpriteStrip[size];
    ASSERT_EQ(cell.SrcY, with.engine.SpriteStrip[size].SrcY);
    // Size 36 is the widest cell, so its width serves as one common row length for both copies.
    const int stripWidth = without.engine.SpriteStrip[36].Width;
    const int rows = cell.SrcY + cell.Height;
    const auto a = EngineRig::Pixels(without.engine.SpriteDC, stripWidth, rows);
    const auto b = EngineRig::Pixels(with.engine.SpriteDC, stripWidth, rows);
    auto at = [&](const std::vector<std::uint32_t>& p, int x, int y) {
      return p[static_cast<std::size_t>(cell.SrcY + y) * stripWidth + x];
    };
    int text = 0, shadow = 0;
    // Starting at 1 keeps the look at the pixel above and to the left inside the cell.
    for (int y = 1; y < cell.Height; ++y) {
      for (int x = 1; x < cell.Width; ++x) {
        // Only pixels of full colour are judged. Partly covered edge pixels mix text, shadow and
        // black and have no single expected value.
        if (at(a, x, y) == kRed) {
          ++text;
          ASSERT_EQ(at(b, x, y), kRed) << "the shadow covers the text at " << x << "," << y;
        } else if (at(a, x, y) == kBlackPixel && at(a, x - 1, y - 1) == kRed) {
          ++shadow;
          ASSERT_EQ(at(b, x, y), kGrey) << "no light-grey shadow at " << x << "," << y;
        }
      }
    }
    // Without these counts the test would also pass on a strip in which no pixel met either
    // condition.
    EXPECT_GT(text, 50) << size;
    EXPECT_GT(shadow, 10) << size;
  }
}

TEST(SpriteStrip, EmptyMessageGivesEmptyCells) {
  Settings s = test::DefaultSettings();
  s.UserText = "";
  EngineRig rig(s, 100, 100);
  for (int size = 1; size <= 36; ++size) EXPECT_EQ(rig.engine.SpriteStrip[size].Width, 0);
}

TEST(MakeDCs, ABadColourIsReportedAndTheRunStillBuilds) {
  // Has to exist before the rig, whose constructor already runs Make_DCs and reports the error.
  test::ReportedErrors errors;
  Settings s = test::DefaultSettings();
  s.UserColor = "yellow";
  s.ShadEnabl = 0;
  EngineRig rig(s, 100, 100);
  // Told once, not for each of the 36 sizes.
  ASSERT_EQ(errors.entries().size(), 1u);
  EXPECT_EQ(errors.entries()[0].context, "Show - Make_DCs");
  EXPECT_EQ(errors.entries()[0].code, 13);
  EXPECT_GT(rig.engine.SpriteStrip[36].Width, 0);
  // The canvas's own white was used instead.
  const Box box = LitBox(rig, 36);
  // An unlit cell would leave right at -1, so this shows that the message was drawn in a visible
  // colour.
  EXPECT_GE(box.right, 0);
}

// A message whose strip would be wider than any picture can be (3,000
// letters, at 36 points and at the preview's 18) is reported as a picture
// that cannot be made, not passed over in silence with only stars flying.
TEST(MakeDCs, AStripTooWideToBeMadeIsReported) {
  for (const RunMode mode : {RunMode::FullScreen, RunMode::Preview}) {
    test::ReportedErrors errors;
    Settings s = test::DefaultSettings();
    s.UserText = std::string(3000, 'W');
    EngineRig rig(s, 100, 100, mode);
    ASSERT_FALSE(errors.entries().empty()) << "nothing told";
    EXPECT_EQ(errors.entries()[0].context,
              mode == RunMode::Preview ? "Preview - Make_DCs" : "Show - Make_DCs");
    EXPECT_EQ(errors.entries()[0].code, 480);
  }
}

TEST(MakeDCs, BackBufferHasTheSurfaceSizeLandscapeAndPortrait) {
  for (auto [w, h] : {std::pair{300, 120}, std::pair{90, 400}}) {
    EngineRig rig(test::DefaultSettings(), w, h);
    // Copying a larger area back shows exactly w x h of it.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w + 10) * (h + 10), 7u);
    const HDC dc = CreatePixelsDC(pixels.data(), w + 10, h + 10, w + 10);
    // The fill reaches 10 pixels past each side and is clipped to the back buffer. The copy back
    // then changes only what the buffer really covers.
    BitBlt(rig.engine.BackBufferDC, 0, 0, w + 10, h + 10, 0, 0, 0, BLACKNESS);
    BitBlt(dc, 0, 0, w + 10, h + 10, rig.engine.BackBufferDC, 0, 0, SRCCOPY);
    DeleteDC(dc);
    // The last pixel inside turned black, while the one right of it and the first one below the
    // surface keep the 7 they started with.
    EXPECT_EQ(pixels[static_cast<std::size_t>(h - 1) * (w + 10) + w - 1], 0xFF000000u);
    EXPECT_EQ(pixels[static_cast<std::size_t>(h - 1) * (w + 10) + w], 7u);
    EXPECT_EQ(pixels[static_cast<std::size_t>(h) * (w + 10)], 7u);
  }
}

TEST(MakeDCs, BrushesOnlyForColouredStarsAndNothingLeftAfterRelease) {
  // Both rigs live in inner blocks, so their destructors have released everything before the count
  // is compared.
  const int before = LiveGdiObjects();
  {
    Settings s = test::DefaultSettings();
    EngineRig rig(s, 100, 100);
    EXPECT_EQ(rig.engine.StarBrushes[1], 0u);
  }
  {
    EngineRig rig(test::LargestSettings(), 100, 100);
    for (int i = 1; i <= 4; ++i) EXPECT_NE(rig.engine.StarBrushes[i], 0u);
  }
  EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
}  // namespace orbelune
