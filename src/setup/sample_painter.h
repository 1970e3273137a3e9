#pragma once
// The sample of the setup dialog: the message fitted into a small black box in
// the font, colour and shadow that the show will use.
#include <string>

#include "platform/gdi.h"
#include "settings/settings.h"

namespace orbelune {

// What painting the sample needs of its box: a picture box that keeps a font
// and a fore colour between paints, measures text and prints it.
class SampleSurface {
 public:
  virtual ~SampleSurface() = default;
  virtual int Width() const = 0;   // outer width, border included, pixels
  virtual int Height() const = 0;  // outer height, pixels
  virtual void SetFontName(const std::string& face) = 0;
  virtual void SetFontBold(bool bold) = 0;
  virtual void SetFontItalic(bool italic) = 0;
  virtual void SetFontSize(float points) = 0;  // raises 380 below kSmallestSamplePoints
  virtual float FontSize() const = 0;          // the size actually applied
  virtual float TextWidth(const std::string& text) const = 0;
  virtual float TextHeight(const std::string& text) const = 0;
  virtual void SetForeColor(COLORREF colour) = 0;
  // Draws the letters with the top-left corner of the line at (x, y), inside
  // the border, leaving the pixels around them alone.
  virtual void Print(float x, float y, const std::string& text) = 0;
};

// The largest size tried, and the smallest the box accepts, which is also the
// smallest size the show renders. A message that does not fit even at the size
// the box applies for 1 point is drawn at that size.
inline constexpr float kLargestSamplePoints = 24.0f;
inline constexpr float kSmallestSamplePoints = 1.0f;

// Fits the message: from 24 points down, one point below the applied size at a
// time, until it leaves 4 pixels in width and in height.
void FitSampleFont(SampleSurface& box, const std::string& text);

// Paints the message centred in the box (over its grey shadow when the shadow
// is on). Each failing step is skipped; an empty message draws nothing.
void PaintSample(SampleSurface& box, const Settings& settings);

}  // namespace orbelune
