#pragma once
// The message sample drawn on the show's own text canvas, so that face,
// weight, slant, size, smoothing and colours are the show's own. Like a
// picture box it keeps its font and fore colour from one paint to the next.
// A form's sample box says how big it is and shows the pixels.
#include <cstdint>
#include <string>

#include "platform/text_canvas.h"
#include "setup/sample_painter.h"

namespace orbelune {

struct Settings;

class CanvasSample : public SampleSurface {
 public:
  CanvasSample();

  // Paints the sample of `settings` on black at the size of the box's inside
  // and copies the pixels into `pixels` (rows of `stride` 32-bit pixels).
  void Render(const Settings& settings, int width, int height, std::uint32_t* pixels, int stride);
  COLORREF ForeColor() const { return foreColor_; }

  void SetFontName(const std::string& face) override { canvas_.SetFontName(face); }
  void SetFontBold(bool bold) override { canvas_.SetFontBold(bold); }
  void SetFontItalic(bool italic) override { canvas_.SetFontItalic(italic); }
  void SetFontSize(float points) override;
  float FontSize() const override { return canvas_.FontSize(); }
  float TextWidth(const std::string& text) const override { return canvas_.TextWidth(text); }
  float TextHeight(const std::string& text) const override { return canvas_.TextHeight(text); }
  void SetForeColor(COLORREF colour) override;
  void Print(float x, float y, const std::string& text) override;

 private:
  TextCanvas canvas_{1, 1};
  COLORREF foreColor_ = 0x00000000;
};

}  // namespace orbelune
