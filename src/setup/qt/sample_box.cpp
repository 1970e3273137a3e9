/*
 * Renders the sample into an image the size of the frame's inside on each paint event, then draws
 * that image within the border.
 */
#include "setup/qt/sample_box.h"

#include <QPainter>

namespace orbelune {

SampleBox::SampleBox(const Settings& settings, QWidget* parent)
    : QFrame(parent), settings_(settings) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void SampleBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const QSize inside = contentsRect().size();
  if (shown_.size() != inside) shown_ = QImage(inside, QImage::Format_RGB32);
  ++paintCount_;
  // Format_RGB32 takes four bytes a pixel, so a quarter of bytesPerLine is the stride in pixels.
  Render(settings_, inside.width(), inside.height(), reinterpret_cast<std::uint32_t*>(shown_.bits()),
         static_cast<int>(shown_.bytesPerLine() / 4));
  QPainter(this).drawImage(contentsRect().topLeft(), shown_);
}

}  // namespace orbelune
