/*
 * Each call counts one frame and paints the current text onto the picture, then returns the
 * rectangle it painted. Once at least a second has passed, the text is recomputed and the count
 * and clock start again together; until the first time, it reads "FPS: --".
 */
#include "platform/qt/frame_rate_overlay.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace orbelune {
namespace {

constexpr qint64 kPeriodMs = 1000;
constexpr int kMargin = 4;

QFont OverlayFont() {
  QFont font("monospace");
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(14);
  font.setBold(true);
  return font;
}

}  // namespace

FrameRateOverlay::FrameRateOverlay() : text_("FPS: --") { clock_.start(); }

QRect FrameRateOverlay::operator()(QImage& picture) {
  ++frames_;
  const qint64 elapsed = clock_.elapsed();
  if (elapsed >= kPeriodMs) {
    // Divides by the time really elapsed, not by kPeriodMs: 60 frames in 1005 ms give 59.7.
    text_ = QString("FPS: %1").arg(frames_ * 1000.0 / static_cast<double>(elapsed), 0, 'f', 1);
    frames_ = 0;
    clock_.restart();
  }
  const QFont font = OverlayFont();
  const QFontMetrics metrics(font);
  // Wide enough for "FPS: 999.9", so a shorter text leaves nothing behind.
  const QRect box(0, picture.height() - metrics.height() - 2 * kMargin,
                  metrics.horizontalAdvance("FPS: 999.9") + 2 * kMargin,
                  metrics.height() + 2 * kMargin);
  QPainter painter(&picture);
  painter.fillRect(box, Qt::black);
  painter.setFont(font);
  painter.setPen(Qt::yellow);
  painter.drawText(box.adjusted(kMargin, kMargin, -kMargin, -kMargin),
                   Qt::AlignLeft | Qt::AlignVCenter, text_);
  return box;
}

}  // namespace orbelune
