#include "setup/qt/setup_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "setup/number_field.h"

namespace orbelune {

bool FrameBox::event(QEvent* event) {
  // Without a callback the group box handles its shortcut in its usual way.
  if (event->type() == QEvent::Shortcut && onMnemonic) {
    onMnemonic();
    return true;
  }
  return QGroupBox::event(event);
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // The top edge runs through the middle of the caption: a text height of 13 puts it at y = 6.
  const int lineY = metrics.height() / 2;
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  painter.setPen(shadow);
  painter.drawRect(QRect(0, lineY, width() - 2, height() - lineY - 2));
  painter.setPen(light);
  // One pixel right and down of the dark frame, for an etched look. At width 100 the dark one
  // spans 0 to 98 and this one 1 to 99, so both stay inside.
  painter.drawRect(QRect(1, lineY + 1, width() - 2, height() - lineY - 2));
  QString caption = title();
  const QRect captionRect(8, 0, metrics.horizontalAdvance(QString(caption).remove('&')) + 4,
                          metrics.height());
  // Wipes the line behind the caption, so it must come after the frames and before the text.
  painter.fillRect(captionRect, palette().color(QPalette::Window));
  style()->drawItemText(&painter, captionRect.adjusted(2, 0, 0, 0),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                        isEnabled(), caption, QPalette::WindowText);
}

void TrackLabel::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event->position());
  event->accept();
}

void ThumbButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  dragging_ = true;
  event->accept();
}

void ThumbButton::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && onDragMove) onDragMove(event->globalPosition().toPoint());
  event->accept();
}

void ThumbButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
  event->accept();
}

void ThumbButton::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event)) {
    event->accept();
    return;
  }
  // Space and Enter would "click" the button with the focus, and the thumb
  // has nothing to do on a click: Enter here must not press the dialog's
  // default button. Everything else goes on to the dialog (Esc, the dialog's
  // shortcut letters).
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    default:
      event->ignore();
  }
}

void TickStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setBrushOrigin(0, 0);
  painter.fillRect(rect(), QBrush(Qt::black, Qt::VerPattern));
}

UpwardScrollBar::UpwardScrollBar(int lowest, int highest, int initial, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
  // The bar runs over the negated numbers, so its top end holds the largest.
  setRange(-highest, -lowest);
  setSingleStep(kBarSmallChange);
  setPageStep(kBarLargeChange);
  // For numbers 1 to 10 and a start of 5, the range is -10 to -1 and the value -5. It is set
  // before the connection exists, so the start value is not reported.
  setValue(-initial);
  connect(this, &QScrollBar::valueChanged, this, [this](int value) {
    if (onNumberChanged) onNumberChanged(-value);
  });
}

}  // namespace orbelune
