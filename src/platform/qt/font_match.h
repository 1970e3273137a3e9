#pragma once
// How a face name, bold and italic flags and a point size become a font. The
// show's text canvas and the setup dialog's sample both go through here, so the
// sample shows the face, weight and slant that the show will fly.
#include <QFont>
#include <QString>
#include <string>

namespace orbelune {

struct FontRequest {
  std::string face;
  bool bold = false;
  bool italic = false;
  float points = 12.0f;
};

// The logical dots per inch of the primary screen (96 when there is none).
double ScreenDpi();

// Fonts are realised at whole pixel heights, as on the system the program comes
// from: the em height in pixels (at least 1) for a point size at `dpi`, and the
// point size that height stands for, which is the size actually applied.
int FontPixelSize(float points, double dpi);
float AppliedPoints(float points, double dpi);

// The font that fontconfig matches for the face (a missing face gives its
// closest substitute), bold or regular, upright or italic, at the applied size.
QFont MatchFont(const FontRequest& request, double dpi);

// The width of a text and the height of a line in a font, in pixels.
float FontTextWidth(const QFont& font, const QString& text);
float FontLineHeight(const QFont& font);

}  // namespace orbelune
