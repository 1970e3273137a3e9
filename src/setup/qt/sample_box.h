#pragma once
// The sample box of the setup dialog on Linux: a black picture box with a
// sunken border that shows the sample of the shared canvas whenever it is
// drawn.
#include <QFrame>
#include <QImage>

#include "setup/canvas_sample.h"

namespace orbelune {

class SampleBox : public QFrame, public CanvasSample {
  Q_OBJECT

 public:
  // Paints the message of `settings`, which must outlive the box.
  explicit SampleBox(const Settings& settings, QWidget* parent = nullptr);

  // Clears the box and paints the sample now.
  void Refresh() { repaint(); }
  // How many times the sample has been painted: lets the dialog's tests see
  // that a change repainted it.
  int PaintCount() const { return paintCount_; }

  int Width() const override { return width(); }
  int Height() const override { return height(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Settings& settings_;
  QImage shown_;  // the canvas's pixels, as the widget draws them
  int paintCount_ = 0;
};

}  // namespace orbelune
