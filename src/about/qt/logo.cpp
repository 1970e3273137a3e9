#include "about/qt/logo.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <random>

namespace orbelune {
namespace {

// The show's star colours beside plain white ones.
const QColor kStarColours[] = {QColor(125, 50, 50),   QColor(50, 125, 50), QColor(50, 50, 125),
                               QColor(125, 125, 125), Qt::white,           Qt::white};

// One flying copy of the name: its direction from the middle, how far out it
// is (0 middle .. 1 edge) and its em height in pixels there.
struct Copy {
  double angle, distance, pixels;
};

void DrawStars(QPainter& painter, QSizeF size, QPointF middle) {
  std::mt19937 random(1997);  // the same sky every time
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double reach = std::hypot(size.width(), size.height()) / 2;
  for (int i = 0; i < 110; ++i) {
    const double angle = unit(random) * 2 * std::numbers::pi;
    const double out = std::pow(unit(random), 0.8);
    const QPointF direction(std::cos(angle), std::sin(angle));
    const QPointF at = middle + direction * (out * reach);
    const double streak = 0.5 + out * out * 7;  // faster and longer near the edge
    QPen pen(kStarColours[i % std::size(kStarColours)], 0.6 + out * 1.6, Qt::SolidLine,
             Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(at, at + direction * streak);
  }
}

void DrawCopy(QPainter& painter, QPointF middle, QSizeF size, const Copy& copy) {
  const QString name = QStringLiteral("Orbelune");
  QFont font("Arial");  // the show's default face
  font.setBold(true);
  font.setPixelSize(std::max(2, static_cast<int>(std::lround(copy.pixels))));
  painter.setFont(font);
  const double width = QFontMetricsF(font).horizontalAdvance(name);
  const QPointF direction(std::cos(copy.angle), std::sin(copy.angle));
  const QPointF centre(middle.x() + direction.x() * copy.distance * size.width() / 2,
                       middle.y() + direction.y() * copy.distance * size.height() / 2);
  const QPointF baseline(centre.x() - width / 2, centre.y() + copy.pixels * 0.35);
  painter.setPen(QColor(0xC0, 0xC0, 0xC0));
  painter.drawText(baseline + QPointF(1, 1), name);
  painter.setPen(QColor(0x30, 0x50, 0xFF));
  painter.drawText(baseline, name);
}

}  // namespace

QPixmap RenderLogo(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QSizeF area(size);
  const QPointF middle(area.width() / 2, area.height() / 2);
  DrawStars(painter, area, middle);
  // Far copies first, so the nearer ones pass in front of them.
  const double scale = area.height() / 81.0;
  const Copy copies[] = {{0.0, 0.0, 5 * scale},
                         {4.0, 0.60, 8 * scale},
                         {3.25, 0.85, 7 * scale},
                         {5.7, 0.75, 13 * scale},
                         {1.75, 0.55, 22 * scale}};
  for (const Copy& copy : copies) DrawCopy(painter, middle, area, copy);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace orbelune
