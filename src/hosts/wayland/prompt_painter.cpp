/*
 * Draws the password prompt as one centred box straight into a caller's pixel buffer, in the
 * application's font and palette. Arrange first turns the font's measurements and the prompt's
 * state into rectangles, and PaintPrompt then fills them, reading the LockPrompt without changing
 * it. Whether a password can be checked picks one of two forms: a field, a message and two
 * buttons, or a reason with a single Close button.
 */
#include "hosts/wayland/prompt_painter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace orbelune {
namespace {

constexpr int kMargin = 12;
constexpr const char* kBullet = "\u25CF";

struct Layout {
  QRect box, title, text, label, field, message, ok, cancel;
};

QString MainText(const LockPrompt& p) {
  if (!p.CanCheck()) return QStringLiteral("Orbelune cannot check the screen-saver password.");
  return p.LoginPassword() ? QStringLiteral("Type your login password to end the show.")
                           : QStringLiteral("Type the screen-saver password to end the show.");
}

// While a password is checked or a refusal held, the field and the buttons
// take nothing.
bool Waiting(const LockPrompt& p) { return p.Holding() || p.Checking(); }

Layout Arrange(const LockPrompt& p, const QFontMetrics& m, int width, int height) {
  const int line = m.height();
  const int inner = std::max(m.horizontalAdvance(MainText(p)), m.averageCharWidth() * 52);
  const int boxWidth = std::min(width, inner + 2 * kMargin);
  const int textLines = p.CanCheck() ? 1 : 4;
  const int rows = 1 + textLines + (p.CanCheck() ? 2 : 0) + 2;
  // With a 16-pixel line a prompt that can check counts 6 rows, so the box is 6 * (16 + 6) + 24 =
  // 156 pixels high; the form with a reason counts 7 and gets 178. A lower surface caps either.
  const int boxHeight = std::min(height, rows * (line + kMargin / 2) + 2 * kMargin);
  Layout l;
  l.box = QRect((width - boxWidth) / 2, (height - boxHeight) / 2, boxWidth, boxHeight);
  const int left = l.box.left() + kMargin, right = l.box.right() - kMargin;
  int y = l.box.top() + kMargin;
  l.title = QRect(left, y, right - left, line);
  y += line + kMargin / 2;
  l.text = QRect(left, y, right - left, line * textLines);
  y += line * textLines + kMargin / 2;
  if (p.CanCheck()) {
    const int labelWidth = m.horizontalAdvance("Password:") + kMargin / 2;
    l.label = QRect(left, y, labelWidth, line + 6);
    l.field = QRect(left + labelWidth, y, right - left - labelWidth, line + 6);
    y += line + 6 + kMargin / 2;
    // The row is kept even with no message, so the buttons stay put when one appears.
    l.message = QRect(left, y, right - left, line);
    y += line + kMargin / 2;
  }
  const int button = m.horizontalAdvance("Cancel") + 2 * kMargin;
  l.cancel = QRect(right - button, y, button, line + 8);
  l.ok = l.cancel.translated(-(button + kMargin / 2), 0);
  return l;
}

void Button(QPainter& painter, const QPalette& palette, const QRect& r, const QString& text, bool enabled) {
  painter.setPen(palette.color(QPalette::Mid));
  painter.setBrush(palette.color(QPalette::Button));
  // A one-pixel pen draws a rectangle one pixel wider and taller than its QRect, hence the -1.
  painter.drawRect(r.adjusted(0, 0, -1, -1));
  painter.setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

RECT PaintPrompt(const LockPrompt& p, std::uint32_t* pixels, int width, int height, int stride) {
  // Wraps the caller's buffer without a copy, so drawing lands in it directly; stride counts
  // pixels and QImage wants bytes, hence the 4.
  QImage image(reinterpret_cast<uchar*>(pixels), width, height, stride * 4, QImage::Format_RGB32);
  QPainter painter(&image);
  const QFont font = QApplication::font();
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const QPalette palette = QApplication::palette();
  const Layout l = Arrange(p, metrics, width, height);

  painter.fillRect(l.box, palette.color(QPalette::Window));
  painter.setPen(palette.color(QPalette::Mid));
  // No brush is set yet, so this outlines the box without filling it again.
  painter.drawRect(l.box.adjusted(0, 0, -1, -1));
  QFont bold = font;
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(palette.color(QPalette::WindowText));
  painter.drawText(l.title, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orbelune: Password"));
  painter.setFont(font);
  if (p.CanCheck()) {
    painter.drawText(l.text, Qt::AlignLeft | Qt::AlignVCenter, MainText(p));
    painter.drawText(l.label, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Password:"));
    painter.setPen(palette.color(QPalette::Mid));
    painter.setBrush(palette.color(Waiting(p) ? QPalette::Window : QPalette::Base));
    painter.drawRect(l.field.adjusted(0, 0, -1, -1));
    painter.setPen(palette.color(QPalette::Text));
    QString dots;
    for (std::size_t i = 0; i < p.TypedCharacters(); ++i) dots += QString::fromUtf8(kBullet);
    // Eliding on the left keeps the newest dots in sight when the password outgrows the field; the
    // 8 is the 4-pixel inset on both sides.
    painter.drawText(l.field.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(dots, Qt::ElideLeft, l.field.width() - 8));
    if (!p.Message().empty()) {
      painter.setPen(p.Holding() ? QColor(0xb0, 0x00, 0x20) : palette.color(QPalette::WindowText));
      painter.drawText(l.message, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(p.Message()));
    }
    Button(painter, palette, l.ok, QStringLiteral("OK"), !Waiting(p));
    Button(painter, palette, l.cancel, QStringLiteral("Cancel"), !Waiting(p));
  } else {
    painter.drawText(l.text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     MainText(p) + "\n" + QString::fromStdString(p.Reason()));
    Button(painter, palette, l.cancel, QStringLiteral("Close"), true);
  }
  // QRect's right and bottom are the last pixels inside, while the RECT's lie one past them: a box
  // 400 wide at left 200 has right() 599 and gives 600.
  return RECT{l.box.left(), l.box.top(), l.box.right() + 1, l.box.bottom() + 1};
}

}  // namespace orbelune
