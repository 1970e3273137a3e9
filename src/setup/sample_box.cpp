/*
 * Gives PaintSample a Qt surface to measure and draw on. A paint event lends its QPainter through
 * painter_ while PaintSample calls back into the font setters, the measuring methods and Print.
 * The setters only change state and match font_ anew, without asking for another paint, so calling
 * them during a paint starts no loop.
 */
#include "setup/sample_box.h"

#include <QFontMetricsF>
#include <QPainter>

#include "core/runtime_error.h"
#include "platform/qt/font_match.h"
#include "platform/qt/qt_colour.h"

namespace orbelune {

SampleBox::SampleBox(const Settings& settings, QWidget* parent)
    : QFrame(parent), settings_(settings) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setAttribute(Qt::WA_OpaquePaintEvent);
  points_ = AppliedPoints(points_, ScreenDpi());
  UpdateFont();
}

void SampleBox::Refresh() { repaint(); }

void SampleBox::SetFontName(const std::string& face) {
  face_ = face;
  UpdateFont();
}

void SampleBox::SetFontBold(bool bold) {
  bold_ = bold;
  UpdateFont();
}

void SampleBox::SetFontItalic(bool italic) {
  italic_ = italic;
  UpdateFont();
}

void SampleBox::SetFontSize(float points) {
  // The negated test also refuses NaN, besides sizes such as 0.5; points_ and font_ then keep
  // their old values.
  if (!(points >= kSmallestSamplePoints)) throw RuntimeError(kInvalidPropertyValue);
  points_ = AppliedPoints(points, ScreenDpi());
  UpdateFont();
}

float SampleBox::TextWidth(const std::string& text) const {
  return FontTextWidth(font_, QString::fromStdString(text));
}

float SampleBox::TextHeight(const std::string&) const { return FontLineHeight(font_); }

void SampleBox::Print(float x, float y, const std::string& text) {
  if (!painter_ || text.empty()) return;
  painter_->setFont(font_);
  painter_->setPen(ToQColor(foreColor_));
  // drawText wants the baseline, but y is the top of the line: y = 10 with an ascent of 12 gives
  // 22.
  const QPointF baseline(x, y + QFontMetricsF(font_).ascent());
  painter_->drawText(baseline, QString::fromStdString(text));
}

void SampleBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inside = contentsRect();
  painter.fillRect(inside, Qt::black);
  painter.setClipRect(inside);
  painter.translate(inside.topLeft());
  painter_ = &painter;
  ++paintCount_;
  PaintSample(*this, settings_);
  // The painter dies with this call, so the pointer must be cleared; Print does nothing while it
  // is null.
  painter_ = nullptr;
}

void SampleBox::UpdateFont() { font_ = MatchFont({face_, bold_, italic_, points_}, ScreenDpi()); }

}  // namespace orbelune
