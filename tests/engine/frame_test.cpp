/*
 * Draws frames through an EngineRig and checks the pixels its screen received against plain black,
 * white or cells read back from the engine's sprite strip. Each test lets PlaceAllObjects fill the
 * object lists first; some then overwrite entries, from index 1 up, to fix where things fly.
 * NextFrame or ShowImage advances and draws the objects, so expected positions and sizes are those
 * after the step, not those written by the test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/engine_rig.h"
#include "engine/motion.h"

namespace orbelune {
namespace {
using test::EngineRig;
using test::ScreenCapture;

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Text is turned off by emptying the message, stars by a flag whose on value is -1.
Settings Only(bool text, bool stars) {
  Settings s = test::DefaultSettings();
  if (!text) s.UserText = "";
  s.StarEnabl = stars ? -1 : 0;
  return s;
}

TEST(Frame, BothOffGivesPlainBlack) {
  EngineRig rig(Only(false, false), 120, 90);
  rig.engine.PlaceAllObjects();
  for (int frame = 0; frame < 30; ++frame) {
    rig.engine.NextFrame();
    for (std::uint32_t p : rig.screen.Pixels()) ASSERT_EQ(p, kBlack) << frame;
  }
}

TEST(Frame, EmptyMessageGivesStarsOnly) {
  EngineRig rig(Only(false, true), 200, 150);
  rig.engine.PlaceAllObjects();
  // Summed over all 60 frames, so a single frame without a white pixel does not fail the test.
  int white = 0;
  for (int frame = 0; frame < 60; ++frame) {
    rig.engine.NextFrame();
    for (std::uint32_t p : rig.screen.Pixels()) {
      ASSERT_TRUE(p == kBlack || p == kWhite) << std::hex << p;
      white += p == kWhite;
    }
  }
  EXPECT_GT(white, 0);
  EXPECT_TRUE(rig.engine.ImageObjects.empty());
}

TEST(Frame, StopRequestedOnEntryLeavesTheScreenAndObjectsAlone) {
  EngineRig rig(test::DefaultSettings(), 200, 150);
  rig.engine.PlaceAllObjects();
  // A copy by value, so the checks below compare with the state before ShowImage.
  const auto images = rig.engine.ImageObjects;
  rig.flags.StopRequested = true;
  rig.engine.ShowImage();
  EXPECT_EQ(rig.screen.Frames(), 0);
  // Black here would mean that a cleared frame had been presented; the unset marker shows that
  // nothing was.
  for (std::uint32_t p : rig.screen.Pixels()) ASSERT_EQ(p, ScreenCapture::kUnset);
  EXPECT_EQ(rig.engine.ImageObjects[1].X, images[1].X);
  EXPECT_EQ(rig.engine.ImageObjects[1].Depth, images[1].Depth);
}

// Places objects by hand so that they overlap where the test wants them.
struct Scene : EngineRig {
  Scene() : EngineRig(Settings{70, 2, "John Doe", "65535", "Arial", "0", "0", -1, -1, 0, 1}, 640,
                      360) {
    engine.PlaceAllObjects();
    engine.WarpFactor = 0.8192f;
  }
  // The cell that an image of this depth shows after one more step.
  const SpriteCell& CellAfterStep(float depth) const {
    // ShowImage advances the depth before it picks a cell, so the lookup must do the same: at
    // slowness 20, depth 20 becomes 20 + 20/20 + 0.25 = 21.25.
    const float next = motion::NextDepth(depth, motion::Slowness(settings.Playspeed));
    return engine.SpriteStrip[motion::ImageSize(next, motion::Growth(engine.SpeedLevel))];
  }
};

TEST(Frame, LaterImageCoversEarlierAndStarsCoverImages) {
  Scene scene;
  Engine& e = scene.engine;
  // Image 1 large, image 2 small, both centred on (400, 200); a step of 0
  // and the centre close by keep them where they are.
  e.ImageObjects[1] = FlyingObject{330, 0, 190, 0, 20.0f};
  // The higher index has the smaller depth, so this image can only end up on top if drawing goes
  // by index and not by depth.
  e.ImageObjects[2] = FlyingObject{330, 0, 190, 0, 1.0f};
  e.StarObjects[1] = FlyingObject{330, 0, 186, 0, 20.0f};
  e.StarObjects[2] = FlyingObject{100, 0, 100, 0, 0.0f};
  e.ShowImage();
  // The rectangles below are built from the literals 330 and 190, which hold only if the step
  // moved nothing.
  ASSERT_EQ(e.ImageObjects[1].X, 330);
  ASSERT_EQ(e.ImageObjects[2].Y, 190);
  const SpriteCell& big = scene.CellAfterStep(20.0f);
  const SpriteCell& small = scene.CellAfterStep(1.0f);
  ASSERT_GT(big.Width, small.Width);
  const SpriteCell& last = e.SpriteStrip[1];
  // Reading down to the bottom of cell 1 takes in the rows of both cells compared, which lie above
  // it. The row length is the big cell's width, and stripAt must use the same one.
  const auto strip = EngineRig::Pixels(e.SpriteDC, big.Width, last.SrcY + last.Height);
  const int stripWidth = big.Width;
  auto stripAt = [&](const SpriteCell& cell, int x, int y) {
    return strip[static_cast<std::size_t>(cell.SrcY + y) * stripWidth + x];
  };
  const int bigLeft = 330 - big.Width / 2, bigTop = 190 - big.Height / 2;
  // nearbyint rounds halves to even by default: a width of 15 gives 322.5 and so 322, where
  // integer division would give 323.
  const int smallLeft = static_cast<int>(std::nearbyint(330 - small.Width / 2.0));
  const int smallTop = static_cast<int>(std::nearbyint(190 - small.Height / 2.0));
  const int starRight = 330 + 8, starBottom = 186 + 8;  // diameter 8 at depth 21.25
  int lit = 0;
  for (int y = bigTop; y < bigTop + big.Height; ++y) {
    for (int x = bigLeft; x < bigLeft + big.Width; ++x) {
      const std::uint32_t shown = scene.screen.At(x, y);
      if (x >= 330 && x < starRight && y >= 186 && y < starBottom) continue;  // the star
      const bool inSmall = x >= smallLeft && x < smallLeft + small.Width && y >= smallTop &&
                           y < smallTop + small.Height;
      const std::uint32_t want =
          inSmall ? stripAt(small, x - smallLeft, y - smallTop) : stripAt(big, x - bigLeft, y - bigTop);
      ASSERT_EQ(shown, want) << x << "," << y << (inSmall ? " small" : " big");
      lit += (shown & 0xFFFFFF) != 0;
    }
  }
  // Without enough lit pixels the comparison could pass with black on black.
  EXPECT_GT(lit, 100);
  // The star lies over the big image: white inside, black ring.
  EXPECT_EQ(scene.screen.At(334, 190), kWhite);
  // Column 330 is the leftmost of the star's square, so it falls on the ring.
  EXPECT_EQ(scene.screen.At(330, 190), kBlack);
}

// Depth 0.25 rounds down to 0, which is raised to size 1: what reaches the
// screen is the strip's size-1 cell, centred on the image, on black.
TEST(Frame, NewImageIsDrawnAtSizeOneInItsFirstFrame) {
  Scene scene;
  Engine& e = scene.engine;
  // No star may cross the area that must be black.
  scene.settings.StarEnabl = 0;
  e.ImageObjects[1] = FlyingObject{500, 1, 80, 1, 0.0f};
  // Kept far from image 1, whose surroundings are compared.
  e.ImageObjects[2] = FlyingObject{100, 1, 300, 1, 0.0f};
  e.ShowImage();
  const SpriteCell& one = e.SpriteStrip[1];
  const SpriteCell& two = e.SpriteStrip[2];
  ASSERT_NE(one.Width, two.Width);
  const int stripWidth = e.SpriteStrip[36].Width;
  const auto strip = EngineRig::Pixels(e.SpriteDC, stripWidth, one.SrcY + one.Height);
  int lit = 0;
  for (int y = 0; y < one.Height; ++y) {
    for (int x = 0; x < one.Width; ++x) lit += (strip[(one.SrcY + y) * stripWidth + x] & 0xFFFFFF) != 0;
  }
  ASSERT_GT(lit, 0) << "the size-1 cell shows something";
  const FlyingObject& o = e.ImageObjects[1];
  // Exact comparison works because 0.25 has an exact binary form.
  ASSERT_EQ(o.Depth, 0.25f);
  // The frame has already moved the image, so its centre is read back instead of taken from 500
  // and 80.
  const int left = static_cast<int>(std::nearbyint(o.X - one.Width / 2.0));
  const int top = static_cast<int>(std::nearbyint(o.Y - one.Height / 2.0));
  // Everything around the image, two cells wide on each side, is black
  // except the cell itself.
  for (int y = top - two.Height; y < top + 2 * two.Height; ++y) {
    for (int x = left - two.Width; x < left + 2 * two.Width; ++x) {
      const bool inCell = x >= left && x < left + one.Width && y >= top && y < top + one.Height;
      const std::uint32_t want =
          inCell ? strip[(one.SrcY + y - top) * stripWidth + x - left] : kBlack;
      ASSERT_EQ(scene.screen.At(x, y), want) << x << "," << y;
    }
  }
}

TEST(Frame, PreviewImagePastSize18IsInvisible) {
  EngineRig rig(Only(true, false), 320, 200, RunMode::Preview);
  rig.engine.PlaceAllObjects();
  rig.engine.WarpFactor = 0.0001f;  // keeps it near its start
  // Every image is deepened, since one left at a smaller size could light pixels.
  for (std::size_t i = 1; i < rig.engine.ImageObjects.size(); ++i) {
    rig.engine.ImageObjects[i] = FlyingObject{100, 0, 60, 0, 25.0f};  // size 36 after a step
  }
  rig.engine.ShowImage();
  for (std::uint32_t p : rig.screen.Pixels()) ASSERT_EQ(p, kBlack);
}

TEST(Frame, ImagePlacedAnewWhenDeeperThan30EvenOnScreen) {
  Scene scene;
  // At slowness 20, 29.9 steps to about 31.6, past the limit of 30, while the position stays well
  // inside 640 by 360.
  scene.engine.ImageObjects[1] = FlyingObject{400, 1, 250, 1, 29.9f};
  scene.engine.ShowImage();
  // Only a new placement gives depth 0, as a step adds 0.25 even to a depth of 0.
  EXPECT_EQ(scene.engine.ImageObjects[1].Depth, 0.0f);
}

}  // namespace
}  // namespace orbelune
