#include "setup/qt/setup_font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <utility>

namespace orbelune {
namespace {

constexpr double kSmallestPoints = 6.0;

bool AllFit(const QFont& font, const std::vector<CaptionRoom>& rooms) {
  QFont bold = font;
  bold.setBold(true);
  const QFontMetricsF normal(font), heavy(bold);
  for (const CaptionRoom& room : rooms) {
    QString text = room.text;
    text.remove(QLatin1Char('&'));
    const double width = (room.bold ? heavy : normal).horizontalAdvance(text);
    if (width > room.pixels) return false;
  }
  return true;
}

bool Installed(const QFont& font) {
  return QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0;
}

}  // namespace

QFont FittingFont(const QString& family, double points, const std::vector<CaptionRoom>& rooms) {
  // Each face is made smaller until everything fits; the face that keeps the
  // largest size wins, the requested one on a tie.
  QFont best;
  double bestPoints = 0;
  bool first = true;
  for (const QString& face :
       {family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
        QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
        QStringLiteral("DejaVu Sans Condensed")}) {
    QFont font(face);
    font.setBold(false);  // stated, so that a bold frame does not pass its weight on
    const bool requested = std::exchange(first, false);
    if (!requested && !Installed(font)) continue;
    for (double p = points; p >= kSmallestPoints; p -= 0.25) {
      font.setPointSizeF(p);
      if (p > bestPoints && AllFit(font, rooms)) {
        best = font;
        bestPoints = p;
        break;
      }
    }
    if (bestPoints == points) break;
  }
  if (bestPoints == 0) {
    best = QFont(family);
    best.setBold(false);
    best.setPointSizeF(kSmallestPoints);
  }
  return best;
}

}  // namespace orbelune
