#include "setup/qt/sample_box.h"

#include <QPainter>

#include "core/runtime_error.h"
#include "platform/gdi.h"

namespace orbelune {

SampleBox::SampleBox(const Settings& settings, QWidget* parent)
    : QFrame(parent), settings_(settings) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  canvas_.SetFontName("MS Serif");
  canvas_.SetFontBold(true);
  canvas_.SetFontSize(13.5f);
  canvas_.SetForeColor(foreColor_);
}

void SampleBox::Refresh() { repaint(); }

void SampleBox::SetFontSize(float points) {
  if (!(points >= kSmallestSamplePoints)) throw RuntimeError(kInvalidPropertyValue);
  canvas_.SetFontSize(points);
}

void SampleBox::SetForeColor(COLORREF colour) {
  canvas_.SetForeColor(colour);
  foreColor_ = colour & 0x00FFFFFF;
}

void SampleBox::Print(float x, float y, const std::string& text) {
  canvas_.SetCurrentX(x);
  canvas_.SetCurrentY(y);
  canvas_.Print(text);
}

// Clears the canvas to the box's black, paints the sample on it and takes a
// copy of its pixels for the widget.
void SampleBox::RenderSample() {
  const QSize inside = contentsRect().size();
  if (canvas_.Width() != inside.width()) canvas_.SetWidth(static_cast<float>(inside.width()));
  if (canvas_.Height() != inside.height()) canvas_.SetHeight(static_cast<float>(inside.height()));
  canvas_.SetBackColor(0x00000000);
  ++paintCount_;
  PaintSample(*this, settings_);
  if (shown_.size() != inside) shown_ = QImage(inside, QImage::Format_RGB32);
  const HDC copy = CreatePixelsDC(reinterpret_cast<std::uint32_t*>(shown_.bits()), shown_.width(),
                                  shown_.height(), static_cast<int>(shown_.bytesPerLine() / 4));
  BitBlt(copy, 0, 0, shown_.width(), shown_.height(), canvas_.hDC(), 0, 0, SRCCOPY);
  DeleteDC(copy);
}

void SampleBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  RenderSample();
  QPainter(this).drawImage(contentsRect().topLeft(), shown_);
}

}  // namespace orbelune
