/*
 * Renders the logo at one size and judges it by its pixels: a second rendering must be equal, and
 * counts of three colours must pass loose thresholds.
 */
#include "about/qt/logo.h"

#include <gtest/gtest.h>

#include <QImage>

namespace orbelune {
namespace {

TEST(LogoTest, TheFlightOnBlackTheSameEveryTime) {
  const QImage logo = RenderLogo(QSize(193, 79)).toImage();
  EXPECT_EQ(logo, RenderLogo(QSize(193, 79)).toImage());
  int black = 0, blue = 0, grey = 0;
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      const QRgb p = logo.pixel(x, y);
      black += p == qRgb(0, 0, 0);
      blue += qBlue(p) > 200 && qRed(p) < 100;
      grey += p == qRgb(0xC0, 0xC0, 0xC0);
    }
  }
  // At 193 by 79 this is 15247, so black needs more than 7623 pixels.
  const int all = logo.width() * logo.height();
  EXPECT_GT(black, all / 2);  // mostly night sky
  EXPECT_GT(blue, 100);       // the copies of the name
  EXPECT_GT(grey, 10);        // with their shadows
}

}  // namespace
}  // namespace orbelune
