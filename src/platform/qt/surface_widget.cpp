#include "platform/qt/surface_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/clock.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {
constexpr double kDefaultRefresh = 60.0;
}

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
  // Every paint covers its whole region from the picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  picture_ = QImage(1, 1, QImage::Format_RGB32);
  picture_.fill(Qt::black);
}

void SurfaceWidget::resizeEvent(QResizeEvent*) { FitPicture(); }

const QImage& SurfaceWidget::Picture() {
  FitPicture();
  return picture_;
}

// A hidden widget gets its resize event only when it is shown, so the
// picture is also fitted whenever something is presented.
void SurfaceWidget::FitPicture() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels(static_cast<int>(std::lround(width() * ratio)),
                     static_cast<int>(std::lround(height() * ratio)));
  if (pixels == picture_.size() || pixels.isEmpty()) return;
  QImage next(pixels, QImage::Format_RGB32);
  next.fill(Qt::black);
  const int rows = std::min(next.height(), picture_.height());
  const std::size_t bytes = static_cast<std::size_t>(std::min(next.width(), picture_.width())) * 4;
  for (int y = 0; y < rows; ++y) std::memcpy(next.scanLine(y), picture_.constScanLine(y), bytes);
  next.setDevicePixelRatio(ratio);
  picture_ = std::move(next);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal ratio = picture_.devicePixelRatio();
  for (const QRect& r : event->region()) {
    const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
    painter.drawImage(QRectF(r), picture_, source);
  }
}

void SurfaceWidget::CopyIn(const std::uint32_t* pixels, int stride, int x, int y, int width,
                           int height) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, picture_.width());
  const int y1 = std::min(y + height, picture_.height());
  if (x1 <= x0 || y1 <= y0) return;
  const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * 4;
  for (int row = y0; row < y1; ++row) {
    const std::uint32_t* from =
        pixels + static_cast<std::ptrdiff_t>(row - y) * stride + (x0 - x);
    std::memcpy(picture_.scanLine(row) + static_cast<std::ptrdiff_t>(x0) * 4, from, bytes);
  }
  const qreal ratio = picture_.devicePixelRatio();
  update(QRectF(x0 / ratio, y0 / ratio, (x1 - x0) / ratio, (y1 - y0) / ratio).toAlignedRect());
}

void SurfaceWidget::Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
                            int height) {
  FitPicture();
  CopyIn(pixels, stride, x, y, width, height);
  lastFrame_ = MonotonicSeconds();
}

void SurfaceWidget::PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                                  int count) {
  FitPicture();
  for (int i = 0; i < count; ++i) {
    const RECT& r = rects[i];
    CopyIn(origin + static_cast<std::ptrdiff_t>(r.top) * stride + r.left, stride, r.left, r.top,
           r.right - r.left, r.bottom - r.top);
  }
  lastFrame_ = MonotonicSeconds();
}

double SurfaceWidget::RefreshPeriod() const {
  const QScreen* s = screen();
  double rate = s ? s->refreshRate() : 0.0;
  if (!(rate >= 1.0 && rate <= 1000.0)) rate = kDefaultRefresh;
  return 1.0 / rate;
}

void SurfaceWidget::AwaitFrame() {
  if (!pacing_ || lastFrame_ < 0.0) return;
  // The time since the last frame (the engine's wait, its yields, composing
  // the next frame) counts towards the refresh.
  const double deadline = lastFrame_ + RefreshPeriod();
  for (double t = MonotonicSeconds(); t < deadline; t = MonotonicSeconds()) {
    WaitForEvents(deadline - t);
  }
}

}  // namespace orbelune
