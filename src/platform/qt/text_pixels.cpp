/*
 * Holds a 32-bit picture in memory, draws antialiased text into it and gives direct access to its
 * pixels. TextWidth, LineHeight and Draw share the font that SetFont sets, so a caller measures
 * with the font it is about to draw with. Resize replaces the image, so a pointer from Bits and a
 * Stride taken earlier are out of date after it.
 */
#include "platform/text_pixels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/qt/qt_colour.h"

namespace orbelune {
namespace {

// Sizes in points are laid out at 96 dots an inch, the classic screen, so the
// strip has the same pixels on every display.
constexpr int kDotsPerMeter = 3780;  // 96 dpi

// The fill is a pixel in the image's own order, 0xRRGGBB, whereas Draw takes a COLORREF with red
// lowest.
QImage NewImage(int width, int height, std::uint32_t fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(fill);
  return image;
}

}  // namespace

// The font that fontconfig matches for the face name.
struct TextPixels::Impl {
  QImage image;
  QFont font;
  QFontMetricsF Metrics() const { return QFontMetricsF(font, &image); }
};

TextPixels::TextPixels(int width, int height, std::uint32_t fill) : impl_(std::make_unique<Impl>()) {
  impl_->image = NewImage(width, height, fill);
  impl_->font.setStyleStrategy(QFont::PreferAntialias);
}

TextPixels::~TextPixels() = default;

// The old picture stays at the top left, cropped where the new size is smaller; added area shows
// the fill.
void TextPixels::Resize(int width, int height, std::uint32_t fill) {
  QImage next = NewImage(width, height, fill);
  if (!next.isNull() && !impl_->image.isNull()) {
    QPainter painter(&next);
    painter.drawImage(0, 0, impl_->image);
  }
  impl_->image = std::move(next);
}

void TextPixels::Fill(std::uint32_t pixel) { impl_->image.fill(pixel); }
std::uint32_t* TextPixels::Bits() { return reinterpret_cast<std::uint32_t*>(impl_->image.bits()); }
const std::uint32_t* TextPixels::Bits() const {
  return reinterpret_cast<const std::uint32_t*>(impl_->image.constBits());
}
// Counted in pixels: row y starts at Bits() + y * Stride().
int TextPixels::Stride() const { return static_cast<int>(impl_->image.bytesPerLine() / 4); }
int TextPixels::Width() const { return impl_->image.width(); }
int TextPixels::Height() const { return impl_->image.height(); }

void TextPixels::SetFont(const TextFont& font) {
  QFont& f = impl_->font;
  // An empty face keeps the family set before; size, bold and italic are replaced each time.
  if (!font.face.empty()) f.setFamily(QString::fromStdString(font.face));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setPointSizeF(font.points);
}

float TextPixels::TextWidth(const std::string& text) const {
  return static_cast<float>(impl_->Metrics().horizontalAdvance(QString::fromStdString(text)));
}

float TextPixels::LineHeight() const { return static_cast<float>(impl_->Metrics().height()); }

void TextPixels::Draw(const std::string& text, float x, float y, COLORREF colour) {
  if (impl_->image.isNull()) return;
  QPainter painter(&impl_->image);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setFont(impl_->font);
  painter.setPen(ToQColor(colour));
  // The given y is the top of the line; drawText wants the baseline, one ascent below.
  painter.drawText(QPointF(x, y + impl_->Metrics().ascent()), QString::fromStdString(text));
}

}  // namespace orbelune
