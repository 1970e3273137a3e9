/*
 * Keeps a picture box's font, print position and colours, and applies them to a pixel store that
 * does the measuring and drawing. Each font setter changes one field and hands the whole font over
 * again. The drawing context is made on the first hDC() call and dropped by every accepted resize,
 * so a handle fetched earlier must be asked for again after SetWidth or SetHeight.
 */
#include "platform/text_canvas.h"

#include <algorithm>
#include <cmath>

#include "core/runtime_error.h"

namespace orbelune {
namespace {

constexpr float kMaxPoints = 2160.0f;
constexpr int kMaxSide = 32767;

// Swaps red and blue and sets the top byte: red, 0x000000FF, becomes 0xFFFF0000.
std::uint32_t PixelOf(COLORREF c) {  // 0x00BBGGRR to 0xFFRRGGBB
  return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

int SideOf(float pixels) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with
  // negative sizes; zero passes.
  if (!(pixels >= 0.0f)) throw RuntimeError(kInvalidPropertyValue);
  // A size it may have, but no picture can be made that large.
  if (pixels > static_cast<float>(kMaxSide)) throw RuntimeError(kCannotCreateImage);
  // A fractional size is rounded up so that the whole text fits.
  return static_cast<int>(std::ceil(pixels));
}

}  // namespace

TextCanvas::TextCanvas(int width, int height)
    : pixels_(std::max(width, 0), std::max(height, 0), PixelOf(0x000000)) {
  ApplyFont();
}

// The body runs before the members are destroyed, so the context goes while its pixels still
// exist.
TextCanvas::~TextCanvas() { DropDC(); }

void TextCanvas::DropDC() {
  if (dc_ != 0) DeleteDC(dc_);
  dc_ = 0;
}

void TextCanvas::ApplyFont() { pixels_.SetFont(font_); }

void TextCanvas::SetBackColor(COLORREF colour) {
  back_ = colour & 0xFFFFFF;
  pixels_.Fill(PixelOf(back_));
}
void TextCanvas::SetForeColor(COLORREF colour) { fore_ = colour & 0xFFFFFF; }

void TextCanvas::SetFontName(const std::string& face) {
  font_.face = face;
  ApplyFont();
}
void TextCanvas::SetFontBold(bool bold) {
  font_.bold = bold;
  ApplyFont();
}
void TextCanvas::SetFontItalic(bool italic) {
  font_.italic = italic;
  ApplyFont();
}
void TextCanvas::SetFontSize(float points) {
  if (!(points > 0.0f) || points > kMaxPoints) throw RuntimeError(kInvalidPropertyValue);
  font_.points = points;
  ApplyFont();
}
float TextCanvas::FontSize() const { return font_.points; }

void TextCanvas::SetCurrentX(float x) { x_ = x; }
void TextCanvas::SetCurrentY(float y) { y_ = y; }

void TextCanvas::Print(const std::string& text) {
  if (!text.empty()) pixels_.Draw(text, x_, y_, fore_);
  // Like a picture box, the next Print goes to the start of the next line.
  x_ = 0;
  // Runs for empty text too, which therefore moves down one line.
  y_ += pixels_.LineHeight();
}

float TextCanvas::TextWidth(const std::string& text) const { return pixels_.TextWidth(text); }
float TextCanvas::TextHeight(const std::string&) const { return pixels_.LineHeight(); }

void TextCanvas::SetWidth(float pixels) {
  // Checked first: a refused size throws with context and picture untouched.
  const int width = SideOf(pixels);
  DropDC();
  pixels_.Resize(width, Height(), PixelOf(back_));
}
void TextCanvas::SetHeight(float pixels) {
  const int height = SideOf(pixels);
  DropDC();
  pixels_.Resize(Width(), height, PixelOf(back_));
}
int TextCanvas::Width() const { return pixels_.Width(); }
int TextCanvas::Height() const { return pixels_.Height(); }
void TextCanvas::ClearPicture() { pixels_.Fill(PixelOf(back_)); }

HDC TextCanvas::hDC() {
  // The context is given the address, size and stride of this moment, which a resize can change.
  if (dc_ == 0) dc_ = CreatePixelsDC(pixels_.Bits(), Width(), Height(), pixels_.Stride());
  return dc_;
}

COLORREF TextCanvas::Point(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0xFFFFFFFFu;  // outside: -1
  const std::uint32_t p = pixels_.Bits()[static_cast<std::size_t>(y) * pixels_.Stride() + x];
  // A real pixel has a zero top byte here, so it never equals the outside value.
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

}  // namespace orbelune
