#pragma once
// The sample box of the setup dialog: a black picture box with a sunken
// border that paints the message through PaintSample whenever it is drawn. It
// keeps its font and fore colour from one paint to the next, as a picture box
// does, and draws with the font matching the show uses.
#include <QFrame>
#include <string>

#include "setup/sample_painter.h"

class QPainter;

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
  void SetFontName(const std::string& face) override;
  void SetFontBold(bool bold) override;
  void SetFontItalic(bool italic) override;
  void SetFontSize(float points) override;
  float FontSize() const override { return points_; }
  float TextWidth(const std::string& text) const override;
  float TextHeight(const std::string& text) const override;
  void SetForeColor(COLORREF colour) override { foreColor_ = colour; }
  void Print(float x, float y, const std::string& text) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateFont();

  const Settings& settings_;
  std::string face_ = "MS Serif";
  bool bold_ = true;
  bool italic_ = false;
  float points_ = 13.5f;
  COLORREF foreColor_ = 0x00000000;
  QFont font_;
  QPainter* painter_ = nullptr;  // only while a paint runs
  int paintCount_ = 0;
};

}  // namespace orbelune
