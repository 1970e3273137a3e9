// The message's pictures rendered once a run: an engine of the same run
// given another's pictures draws from them instead of rendering its own.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "support/engine_rig.h"

namespace orbelune {
namespace {

using test::EngineRig;

constexpr int kWidth = 200, kHeight = 150;
constexpr int kFrames = 40;

void Fly(EngineRig& rig) {
  rig.engine.SetClock([calls = 0]() mutable { return 3600.0 + ++calls * 0.004; });
  rig.engine.PlaceAllObjects();
  for (int i = 0; i < kFrames; ++i) rig.engine.NextFrame();
}

bool CanvasUntouched(const EngineRig& rig) {
  // Make_DCs leaves a canvas it rendered on at 1 x 1 pixel.
  return rig.canvas.Width() == 100 && rig.canvas.Height() == 100;
}

TEST(SharedPictures, AnEngineGivenTheRunsPicturesDrawsFromThemAndRendersNone) {
  EngineRig lead(test::DefaultSettings(), kWidth, kHeight);
  EngineRig other(test::DefaultSettings(), kWidth, kHeight, RunMode::FullScreen,
                  lead.engine.Pictures());
  EngineRig alone(test::DefaultSettings(), kWidth, kHeight);
  ASSERT_NE(lead.engine.Pictures(), nullptr);
  EXPECT_EQ(other.engine.Pictures(), lead.engine.Pictures());
  EXPECT_EQ(other.engine.SpriteDC, lead.engine.SpriteDC);
  EXPECT_TRUE(CanvasUntouched(other)) << "the shared pictures were rendered again";
  EXPECT_FALSE(CanvasUntouched(alone));
  for (int size = 1; size <= 36; ++size) {
    EXPECT_EQ(other.engine.SpriteStrip[size].SrcY, alone.engine.SpriteStrip[size].SrcY) << size;
    EXPECT_EQ(other.engine.SpriteStrip[size].Width, alone.engine.SpriteStrip[size].Width) << size;
  }
  // Its frames are those of an engine that rendered its own.
  Fly(other);
  Fly(alone);
  EXPECT_EQ(other.screen.Pixels(), alone.screen.Pixels());
}

// Each engine releases its surfaces when its own window closes: the strip
// lasts until the last one that draws from it has let it go.
TEST(SharedPictures, ThePicturesLastAsLongAsAnyEngineDrawsFromThem) {
  const int before = LiveGdiObjects();
  {
    auto lead = std::make_unique<EngineRig>(test::DefaultSettings(), kWidth, kHeight);
    EngineRig other(test::DefaultSettings(), kWidth, kHeight, RunMode::FullScreen,
                    lead->engine.Pictures());
    EngineRig alone(test::DefaultSettings(), kWidth, kHeight);
    lead.reset();
    Fly(other);
    Fly(alone);
    EXPECT_EQ(other.screen.Pixels(), alone.screen.Pixels());
    other.engine.ReleaseSurfaces();
    EXPECT_EQ(other.engine.Pictures(), nullptr);
    other.engine.ReleaseSurfaces();  // again: nothing left to let go
  }
  EXPECT_EQ(LiveGdiObjects(), before);
}

// A preview's pictures hold sizes up to 18 only: a full-screen run renders
// its own rather than draw without the larger ones.
TEST(SharedPictures, PicturesOfOtherSizesAreNotShared) {
  EngineRig preview(test::DefaultSettings(), 152, 112, RunMode::Preview);
  EngineRig full(test::DefaultSettings(), kWidth, kHeight, RunMode::FullScreen,
                 preview.engine.Pictures());
  EXPECT_NE(full.engine.Pictures(), preview.engine.Pictures());
  EXPECT_NE(full.engine.SpriteDC, preview.engine.SpriteDC);
  EXPECT_FALSE(CanvasUntouched(full));
  EXPECT_GT(full.engine.SpriteStrip[36].Width, 0);
}

}  // namespace
}  // namespace orbelune
