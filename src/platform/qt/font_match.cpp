/*
 * Turns a font request into a QFont sized in whole pixels, and measures text in a font. MatchFont
 * and AppliedPoints both round through FontPixelSize, so at the same dpi the reported point size
 * matches the font that was made.
 */
#include "platform/qt/font_match.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace orbelune {

double ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return dpi > 0 ? dpi : 96.0;
}

int FontPixelSize(float points, double dpi) {
  // At 96 dpi, 10 points come to 13.33 and become 13 pixels, which AppliedPoints turns back into
  // 9.75 points.
  const double pixels = std::round(static_cast<double>(points) * dpi / 72.0);
  return static_cast<int>(std::clamp(pixels, 1.0, 10000.0));
}

float AppliedPoints(float points, double dpi) {
  return static_cast<float>(FontPixelSize(points, dpi) * 72.0 / dpi);
}

QFont MatchFont(const FontRequest& request, double dpi) {
  QFont font;
  if (!request.face.empty()) font.setFamily(QString::fromStdString(request.face));
  font.setWeight(request.bold ? QFont::Bold : QFont::Normal);
  font.setItalic(request.italic);
  font.setPixelSize(FontPixelSize(request.points, dpi));
  return font;
}

float FontTextWidth(const QFont& font, const QString& text) {
  return static_cast<float>(QFontMetricsF(font).horizontalAdvance(text));
}

float FontLineHeight(const QFont& font) { return static_cast<float>(QFontMetricsF(font).height()); }

}  // namespace orbelune
