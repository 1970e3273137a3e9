/*
 * Draws the plan from PlanLogo into an off-screen black image, the star streaks first and the
 * copies of the name over them, and returns it as a pixmap.
 */
#include "about/qt/logo.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "about/logo_plan.h"

namespace orbelune {

QPixmap RenderLogo(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const LogoPlan plan = PlanLogo(size.width(), size.height());
  for (const LogoStar& s : plan.stars) {
    painter.setPen(QPen(QColor::fromRgb(s.rgb), s.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
  }
  const QString name = QString::fromLatin1(kLogoText);
  for (const LogoCopy& c : plan.copies) {
    QFont font(kLogoFace);
    font.setBold(true);
    // Qt needs a pixel size above zero. A logo 16 pixels high plans its smallest copy at 5 * 16 /
    // 81, about 0.99, which is raised to 2.
    font.setPixelSize(std::max(2, static_cast<int>(std::lround(c.pixels))));
    painter.setFont(font);
    const double width = QFontMetricsF(font).horizontalAdvance(name);
    // drawText starts at the left end of the baseline, so half the width and about a third of the
    // em height move the text's middle onto the planned centre.
    const QPointF baseline(c.centreX - width / 2, c.centreY + c.pixels * 0.35);
    painter.setPen(QColor::fromRgb(kLogoShadowRgb));
    painter.drawText(baseline + QPointF(1, 1), name);
    painter.setPen(QColor::fromRgb(kLogoTextRgb));
    painter.drawText(baseline, name);
  }
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace orbelune
