/*
 * Draws lines of text into a 32-bit picture in memory and lends the same pixels out as a device
 * context. The font, fore colour and position setters store what the next Print uses, while a new
 * back colour also erases the picture. A change of width or height swaps in a new image with the
 * old one at its top left and deletes the context, so a caller has to ask hDC again afterwards.
 * Measuring uses the same font and image as drawing.
 */
#include "platform/text_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>

#include "core/runtime_error.h"

namespace orbelune {
namespace {
// Sizes in points are laid out at 96 dots an inch, the classic screen, so the
// strip has the same pixels on every display.
constexpr int kDotsPerMeter = 3780;  // 96 dpi
constexpr float kMaxPoints = 2160.0f;
constexpr int kMaxSide = 32767;

// A COLORREF keeps red in its lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
QColor ColourOf(COLORREF c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// A width or height of 0 gives a null image, which Print and Resize check for before they paint.
QImage NewImage(int width, int height, COLORREF back) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(ColourOf(back));
  return image;
}
}  // namespace

struct TextCanvas::Impl {
  QImage image;
  QFont font;
  COLORREF back = 0x000000;
  COLORREF fore = 0xFFFFFF;
  float x = 0, y = 0;
  HDC dc = 0;

  // Measured against the image so that its 96 dots an inch apply: 8.25 points come to 11 pixels.
  QFontMetricsF Metrics() const { return QFontMetricsF(font, &image); }
  void DropDC() {
    if (dc != 0) DeleteDC(dc);
    dc = 0;
  }
  void Resize(int width, int height) {
    // The context points into the old image's pixels, so it goes before they do.
    DropDC();
    QImage next = NewImage(width, height, back);
    if (!next.isNull() && !image.isNull()) {
      QPainter painter(&next);
      painter.drawImage(0, 0, image);
    }
    image = std::move(next);
  }
};

TextCanvas::TextCanvas(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->image = NewImage(std::max(width, 0), std::max(height, 0), impl_->back);
  impl_->font.setStyleStrategy(QFont::PreferAntialias);
  impl_->font.setPointSizeF(8.25);
}

TextCanvas::~TextCanvas() { impl_->DropDC(); }

void TextCanvas::SetBackColor(COLORREF colour) {
  impl_->back = colour & 0xFFFFFF;
  impl_->image.fill(ColourOf(impl_->back));
}
void TextCanvas::SetForeColor(COLORREF colour) { impl_->fore = colour & 0xFFFFFF; }
void TextCanvas::SetFontName(const std::string& face) {
  impl_->font.setFamily(QString::fromStdString(face));
}
void TextCanvas::SetFontBold(bool bold) { impl_->font.setBold(bold); }
void TextCanvas::SetFontItalic(bool italic) { impl_->font.setItalic(italic); }

void TextCanvas::SetFontSize(float points) {
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (!(points > 0.0f) || points > kMaxPoints) throw RuntimeError(kInvalidPropertyValue);
  impl_->font.setPointSizeF(points);
}
float TextCanvas::FontSize() const { return static_cast<float>(impl_->font.pointSizeF()); }

void TextCanvas::SetCurrentX(float x) { impl_->x = x; }
void TextCanvas::SetCurrentY(float y) { impl_->y = y; }

void TextCanvas::Print(const std::string& text) {
  const QString line = QString::fromStdString(text);
  const QFontMetricsF metrics = impl_->Metrics();
  if (!line.isEmpty() && !impl_->image.isNull()) {
    QPainter painter(&impl_->image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(impl_->font);
    painter.setPen(ColourOf(impl_->fore));
    // drawText takes the baseline, so the ascent is added to make y the top of the line.
    painter.drawText(QPointF(impl_->x, impl_->y + metrics.ascent()), line);
  }
  // Like a picture box, the next Print goes to the start of the next line.
  impl_->x = 0;
  // An empty text moves down a line too.
  impl_->y += static_cast<float>(metrics.height());
}

float TextCanvas::TextWidth(const std::string& text) const {
  return static_cast<float>(impl_->Metrics().horizontalAdvance(QString::fromStdString(text)));
}
float TextCanvas::TextHeight(const std::string&) const {
  return static_cast<float>(impl_->Metrics().height());
}

namespace {
// Checks a side and turns it into whole pixels: 10.2 gives 11, 0 stays 0, and NaN or a negative
// size is an invalid value.
int SideOf(float pixels) {
  if (!(pixels >= 0.0f)) throw RuntimeError(kInvalidPropertyValue);
  // A size it may have, but no picture can be made that large.
  if (pixels > static_cast<float>(kMaxSide)) throw RuntimeError(kCannotCreateImage);
  // A fractional size is rounded up so that the whole text fits.
  return static_cast<int>(std::ceil(pixels));
}
}  // namespace

void TextCanvas::SetWidth(float pixels) { impl_->Resize(SideOf(pixels), Height()); }
void TextCanvas::SetHeight(float pixels) { impl_->Resize(Width(), SideOf(pixels)); }
int TextCanvas::Width() const { return impl_->image.width(); }
int TextCanvas::Height() const { return impl_->image.height(); }
void TextCanvas::ClearPicture() { impl_->image.fill(ColourOf(impl_->back)); }

HDC TextCanvas::hDC() {
  if (impl_->dc == 0) {
    QImage& image = impl_->image;
    // Made on first use and kept until the next resize; it wraps the image's own pixels, with the
    // stride counted in pixels of four bytes.
    impl_->dc = CreatePixelsDC(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                               image.height(), static_cast<int>(image.bytesPerLine() / 4));
  }
  return impl_->dc;
}

COLORREF TextCanvas::Point(int x, int y) const {
  if (!impl_->image.valid(x, y)) return 0xFFFFFFFFu;  // outside: -1, as a picture box says
  // Red and blue change places: the pixel 0xFF112233 comes back as 0x332211.
  const QRgb p = impl_->image.pixel(x, y);
  return static_cast<COLORREF>(qRed(p)) | (static_cast<COLORREF>(qGreen(p)) << 8) |
         (static_cast<COLORREF>(qBlue(p)) << 16);
}

}  // namespace orbelune
