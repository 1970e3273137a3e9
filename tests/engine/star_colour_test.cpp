// Coloured stars: each star takes one of the four brushes, every brush is
// chosen, and the discs show exactly the brushes' colours.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/engine_rig.h"

namespace orbelune {
namespace {
using test::EngineRig;

TEST(StarColour, TheFourBrushesAreChosenAndShowTheirColours) {
  Settings s = test::LargestSettings();
  s.UserText = "";
  EngineRig rig(s, 300, 200);
  rig.engine.SetClock([] { return 1000.0f; });
  rig.engine.PlaceAllObjects();
  std::map<int, int> brushes;
  for (int i = 1; i <= rig.engine.StarCount; ++i) ++brushes[rig.engine.StarBrushIndex[i]];
  ASSERT_EQ(brushes.size(), 4u);
  for (const auto& [brush, stars] : brushes) {
    EXPECT_GE(brush, 1);
    EXPECT_LE(brush, 4);
    EXPECT_GT(stars, 150) << "brush " << brush << " of 990 stars";
  }
  std::set<std::uint32_t> colours;
  for (int frame = 0; frame < 30; ++frame) {
    rig.engine.NextFrame();
    colours.insert(rig.screen.Pixels().begin(), rig.screen.Pixels().end());
  }
  // 0x0032327D, 0x00327D32, 0x007D3232 and 0x007D7D7D as 0xFFRRGGBB, the
  // black outlines and the black of the frame.
  const std::set<std::uint32_t> expected{0xFF000000u, 0xFF7D3232u, 0xFF327D32u, 0xFF32327Du,
                                         0xFF7D7D7Du};
  EXPECT_EQ(colours, expected);
}

}  // namespace
}  // namespace orbelune
