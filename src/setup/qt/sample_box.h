#pragma once
// The sample box of the setup dialog: a black picture box with a sunken
// border that paints the message through PaintSample whenever it is drawn.
// It renders on the same text canvas the show renders its strip on, so face,
// weight, slant, size, smoothing and colours are the show's own. Like a
// picture box it keeps its font and fore colour from one paint to the next.
#include <QFrame>
#include <QImage>
#include <string>

#include "platform/text_canvas.h"
#include "setup/sample_painter.h"

namespace orbelune {

class SampleBox : public QFrame, public SampleSurface {
  Q_OBJECT

 public:
  // Paints the message of `settings`, which must outlive the box.
  explicit SampleBox(const Settings& settings, QWidget* parent = nullptr);

  // Clears the box and paints the sample now.
  void Refresh();
  // How many times the sample has been painted: lets the dialog's tests see
  // that a change repainted it.
  int PaintCount() const { return paintCount_; }
  COLORREF ForeColor() const { return foreColor_; }

  int Width() const override { return width(); }
  int Height() const override { return height(); }
  void SetFontName(const std::string& face) override { canvas_.SetFontName(face); }
  void SetFontBold(bool bold) override { canvas_.SetFontBold(bold); }
  void SetFontItalic(bool italic) override { canvas_.SetFontItalic(italic); }
  void SetFontSize(float points) override;
  float FontSize() const override { return canvas_.FontSize(); }
  float TextWidth(const std::string& text) const override { return canvas_.TextWidth(text); }
  float TextHeight(const std::string& text) const override { return canvas_.TextHeight(text); }
  void SetForeColor(COLORREF colour) override;
  void Print(float x, float y, const std::string& text) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void RenderSample();

  const Settings& settings_;
  TextCanvas canvas_{1, 1};
  COLORREF foreColor_ = 0x00000000;
  QImage shown_;  // the canvas's pixels, as the widget draws them
  int paintCount_ = 0;
};

}  // namespace orbelune
