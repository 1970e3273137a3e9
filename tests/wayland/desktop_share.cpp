#include "wayland/desktop_share.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>

namespace orbelune::test {
namespace {

bool Near(const QColor& c, int rgb) {
  return std::abs(c.red() - (rgb >> 16)) < 8 && std::abs(c.green() - ((rgb >> 8) & 0xff)) < 8 &&
         std::abs(c.blue() - (rgb & 0xff)) < 8;
}

// The background's hue: #3366cc, also as headless labwc shows it, darker
// towards its edges; not the show's pure blue text, nor its white stars.
bool BackgroundHue(const QColor& c) {
  return c.green() > 10 && 2 * c.blue() > 3 * c.green() && 2 * c.green() > 3 * c.red();
}

}  // namespace

double DesktopShare(const QImage& image) {
  if (image.isNull()) return 1;
  const QImage small = image.scaled(320, 180).convertToFormat(QImage::Format_RGB32);
  int desktop = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const QColor c = small.pixelColor(x, y);
      const int low = std::min({c.red(), c.green(), c.blue()});
      const int high = std::max({c.red(), c.green(), c.blue()});
      const bool grey = low > 0xa8 && high < 0xf4 && high - low < 16;
      if (BackgroundHue(c) || Near(c, 0x285577) || grey) ++desktop;
    }
  return static_cast<double>(desktop) / (small.width() * small.height());
}

}  // namespace orbelune::test
