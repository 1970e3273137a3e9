// The show's flight on a further monitor draws the message from the pictures
// that the show window's run rendered, rather than rendering them again.
#include "hosts/monitor_flight.h"

#include <gtest/gtest.h>

#include <string>

#include "support/engine_rig.h"
#include "process/program.h"
#include "settings/settings_file.h"

namespace orbelune {
namespace {

constexpr int kWidth = 320, kHeight = 240;

ShowArea AreaOf(int width, int height) {
  ShowArea area;
  area.rect = RECT{0, 0, width, height};
  area.flies = true;
  return area;
}

// The flights fly the process's settings: a fresh installation's here.
class MonitorFlightTest : public ::testing::Test {
 protected:
  MonitorFlightTest() : before_(TheProgram().settings) {
    TheProgram().settings = DefaultSettings();
  }
  ~MonitorFlightTest() override { TheProgram().settings = before_; }

 private:
  Settings before_;
};

TEST_F(MonitorFlightTest, FliesWithThePicturesOfTheShowsRunAndDrawsTheMessage) {
  test::EngineRig lead(TheProgram().settings, 400, 300);
  test::ScreenCapture window(kWidth, kHeight);
  MonitorFlight flight;
  flight.Build(AreaOf(kWidth, kHeight), window,
               FlightShare{TheProgram().settings, lead.flags, lead.engine.Pictures()});
  flight.Place();
  Engine* engine = flight.Flying();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->Pictures(), lead.engine.Pictures()) << "the pictures were rendered again";
  EXPECT_EQ(engine->SpriteDC, lead.engine.SpriteDC);
  // The message reaches the window in its colour.
  const COLORREF colour = static_cast<COLORREF>(std::stoul(TheProgram().settings.UserColor));
  const std::uint32_t pixel = 0xFF000000u | (colour & 0xFF) << 16 | (colour & 0xFF00) |
                              (colour >> 16 & 0xFF);
  bool shown = false;
  for (int i = 0; i < 200 && !shown; ++i) {
    engine->NextFrame();
    for (const std::uint32_t p : window.Pixels()) shown = shown || p == pixel;
  }
  EXPECT_TRUE(shown) << "no frame showed the message";
  flight.Release();
  EXPECT_EQ(flight.Flying(), nullptr);
  EXPECT_NE(lead.engine.Pictures(), nullptr) << "the show window's pictures went with the flight";
}

// Without a run that rendered them (the show window's own has too little
// room, or has let them go) the flight renders its own.
TEST_F(MonitorFlightTest, RendersItsOwnPicturesWhereTheShowsRunHasNone) {
  test::BareEngine lead(TheProgram().settings);
  test::ScreenCapture window(kWidth, kHeight);
  MonitorFlight flight;
  flight.Build(AreaOf(kWidth, kHeight), window,
               FlightShare{TheProgram().settings, lead.flags, lead.engine.Pictures()});
  flight.Place();
  ASSERT_NE(flight.Flying(), nullptr);
  EXPECT_NE(flight.Flying()->Pictures(), nullptr);
  EXPECT_GT(flight.Flying()->SpriteStrip[36].Height, 0);
}

}  // namespace
}  // namespace orbelune
