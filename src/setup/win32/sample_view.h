#pragma once
// Picture1 on Windows: the message sample, a sunken child window whose
// pixels are painted by the sample's rules on the show's own text canvas.
#include "platform/text_canvas.h"
#include "settings/settings.h"
#include "setup/sample_painter.h"

namespace orbelune::win32 {

class SampleView : public SampleSurface {
 public:
  // A child of `parent` (a window handle) at x, y, in pixels.
  SampleView(void* parent, int x, int y, int width, int height, const Settings& settings);
  void* Handle() const { return hwnd_; }
  void Refresh();
  void Paint();  // WM_PAINT

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetFontName(const std::string& face) override { canvas_.SetFontName(face); }
  void SetFontBold(bool bold) override { canvas_.SetFontBold(bold); }
  void SetFontItalic(bool italic) override { canvas_.SetFontItalic(italic); }
  void SetFontSize(float points) override;
  float FontSize() const override { return canvas_.FontSize(); }
  float TextWidth(const std::string& text) const override { return canvas_.TextWidth(text); }
  float TextHeight(const std::string& text) const override { return canvas_.TextHeight(text); }
  void SetForeColor(COLORREF colour) override { canvas_.SetForeColor(colour); }
  void Print(float x, float y, const std::string& text) override;

 private:
  const Settings& settings_;
  TextCanvas canvas_;
  int width_, height_;
  void* hwnd_ = nullptr;
};

}  // namespace orbelune::win32
