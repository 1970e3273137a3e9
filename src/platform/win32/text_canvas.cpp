#include "platform/text_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/runtime_error.h"
#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {
// Sizes in points are laid out at 96 dots an inch, the classic screen, as on
// every platform of the program.
constexpr float kMaxPoints = 2160.0f;
constexpr int kMaxSide = 32767;
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Swaps red and blue and sets the alpha byte: pure red, 0x000000FF, becomes 0xFFFF0000.
std::uint32_t PixelOf(COLORREF c) {  // 0x00BBGGRR to 0xFFRRGGBB
  return kOpaque | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// A top-down 32-bit DIB section: GDI draws text into it and our raster reads
// and writes the same pixels (0xAARRGGBB in memory, like the other platforms).
struct Bitmap {
  ::HBITMAP handle = nullptr;
  std::uint32_t* bits = nullptr;
  int width = 0, height = 0;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h) {
    // A picture without area has no DIB section: the handle stays null and Count() is 0, so Fill
    // writes nothing.
    if (w == 0 || h == 0) return;
    BITMAPINFO info = win32::TopDownDib(w, h);
    void* pixels = nullptr;
    handle = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (handle == nullptr) throw RuntimeError(kOutOfMemory);
    bits = static_cast<std::uint32_t*>(pixels);
  }
  Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }
  // Moving swaps, so the old section passes to `other` and is deleted with it; the move
  // constructor relies on the null defaults of its own members.
  Bitmap& operator=(Bitmap&& other) noexcept {
    std::swap(handle, other.handle);
    std::swap(bits, other.bits);
    std::swap(width, other.width);
    std::swap(height, other.height);
    return *this;
  }
  ~Bitmap() {
    if (handle != nullptr) ::DeleteObject(handle);
  }
  void Fill(std::uint32_t pixel) { std::fill_n(bits, Count(), pixel); }
  std::size_t Count() const { return static_cast<std::size_t>(width) * height; }
};

int SideOf(float pixels) {
  if (!(pixels >= 0.0f)) throw RuntimeError(kInvalidPropertyValue);
  // A size it may have, but no picture can be made that large.
  if (pixels > static_cast<float>(kMaxSide)) throw RuntimeError(kCannotCreateImage);
  // A fractional size is rounded up so that the whole text fits.
  return static_cast<int>(std::ceil(pixels));
}
}  // namespace

struct TextCanvas::Impl {
  Bitmap image;
  ::HDC gdi = ::CreateCompatibleDC(nullptr);  // GDI's own context, for text
  ::HFONT font = nullptr;
  std::wstring face = L"MS Sans Serif";
  bool bold = false, italic = false;
  float points = 8.25f;
  COLORREF back = 0x000000;
  COLORREF fore = 0xFFFFFF;
  float x = 0, y = 0;
  HDC dc = 0;  // our raster's context over the same pixels

  Impl() { MakeFont(); }
  ~Impl() {
    DropDC();
    ::DeleteDC(gdi);
    if (font != nullptr) ::DeleteObject(font);
  }
  void DropDC() {
    if (dc != 0) DeleteDC(dc);
    dc = 0;
  }
  void MakeFont() {
    // A negative height asks GDI for the character height rather than the cell height. The default
    // of 8.25 points gives 8.25 * 96 / 72 = 11, so -11.
    const int height = -static_cast<int>(std::lround(points * 96.0f / 72.0f));
    ::HFONT next = ::CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 ANTIALIASED_QUALITY, DEFAULT_PITCH, face.c_str());
    if (next == nullptr) throw RuntimeError(kInvalidPropertyValue);
    ::SelectObject(gdi, next);
    // The old font is deleted only after the new one has replaced it in the context; when creation
    // fails above, it stays selected.
    if (font != nullptr) ::DeleteObject(font);
    font = next;
  }
  void Resize(int width, int height) {
    // The raster's context points at the old pixels, which are freed when this method returns.
    DropDC();
    Bitmap next(width, height);
    next.Fill(PixelOf(back));
    // Copied row by row because the row lengths may differ. From 100 by 50 to 80 by 60, 50 rows of
    // 80 pixels are copied and the last 10 rows keep the back colour.
    for (int row = 0; row < std::min(height, image.height); ++row) {
      std::memcpy(next.bits + static_cast<std::size_t>(row) * width,
                  image.bits + static_cast<std::size_t>(row) * image.width,
                  static_cast<std::size_t>(std::min(width, image.width)) * 4);
    }
    image = std::move(next);
  }
  SIZE Extent(const std::wstring& text) const {
    SIZE size{};
    ::GetTextExtentPoint32W(gdi, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
  }
  // Right and bottom are exclusive; the box is clipped first, since text may start or end outside
  // the picture.
  void MakeOpaque(int left, int top, int right, int bottom) {
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, image.width), bottom = std::min(bottom, image.height);
    for (int row = top; row < bottom; ++row) {
      std::uint32_t* p = image.bits + static_cast<std::size_t>(row) * image.width;
      for (int col = left; col < right; ++col) p[col] |= kOpaque;
    }
  }
  int LineHeight() const {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(gdi, &metrics);
    return metrics.tmHeight;
  }
};

TextCanvas::TextCanvas(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->Resize(std::max(width, 0), std::max(height, 0));
}

TextCanvas::~TextCanvas() = default;

void TextCanvas::SetBackColor(COLORREF colour) {
  impl_->back = colour & 0xFFFFFF;
  impl_->image.Fill(PixelOf(impl_->back));
}
void TextCanvas::SetForeColor(COLORREF colour) { impl_->fore = colour & 0xFFFFFF; }
void TextCanvas::SetFontName(const std::string& face) {
  impl_->face = win32::Wide(face);
  impl_->MakeFont();
}
void TextCanvas::SetFontBold(bool bold) {
  impl_->bold = bold;
  impl_->MakeFont();
}
void TextCanvas::SetFontItalic(bool italic) {
  impl_->italic = italic;
  impl_->MakeFont();
}

void TextCanvas::SetFontSize(float points) {
  // Checked before it is stored, so a refused size, NaN included, leaves the points and the font
  // as they were.
  if (!(points > 0.0f) || points > kMaxPoints) throw RuntimeError(kInvalidPropertyValue);
  impl_->points = points;
  impl_->MakeFont();
}
float TextCanvas::FontSize() const { return impl_->points; }

void TextCanvas::SetCurrentX(float x) { impl_->x = x; }
void TextCanvas::SetCurrentY(float y) { impl_->y = y; }

void TextCanvas::Print(const std::string& text) {
  const std::wstring line = win32::Wide(text);
  Impl& c = *impl_;
  // An empty line or a picture without area draws nothing but still moves the position down.
  if (!line.empty() && c.image.handle != nullptr) {
    const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
    // Selected just for the drawing, since a bitmap cannot be deleted while a context holds it.
    // The GdiFlush below completes GDI's batched drawing before MakeOpaque touches the pixels
    // directly.
    const auto old = ::SelectObject(c.gdi, c.image.handle);
    ::SetBkMode(c.gdi, TRANSPARENT);
    ::SetTextColor(c.gdi, c.fore);
    ::TextOutW(c.gdi, x, y, line.c_str(), static_cast<int>(line.size()));
    ::GdiFlush();
    ::SelectObject(c.gdi, old);
    // GDI leaves the alpha byte of the pixels it wrote at 0; every pixel of
    // the program's pictures is opaque. Only the line's box (with room for an
    // italic overhang) can hold such pixels.
    const SIZE extent = c.Extent(line);
    c.MakeOpaque(x - extent.cy, y, x + extent.cx + extent.cy, y + extent.cy);
  }
  // Like a picture box, the next Print goes to the start of the next line.
  c.x = 0;
  c.y += static_cast<float>(c.LineHeight());
}

float TextCanvas::TextWidth(const std::string& text) const {
  return static_cast<float>(impl_->Extent(win32::Wide(text)).cx);
}
float TextCanvas::TextHeight(const std::string&) const {
  return static_cast<float>(impl_->LineHeight());
}

void TextCanvas::SetWidth(float pixels) { impl_->Resize(SideOf(pixels), Height()); }
void TextCanvas::SetHeight(float pixels) { impl_->Resize(Width(), SideOf(pixels)); }
int TextCanvas::Width() const { return impl_->image.width; }
int TextCanvas::Height() const { return impl_->image.height; }
void TextCanvas::ClearPicture() { impl_->image.Fill(PixelOf(impl_->back)); }

HDC TextCanvas::hDC() {
  Impl& c = *impl_;
  // Made on first use and kept until the size changes or the canvas is destroyed.
  if (c.dc == 0) c.dc = CreatePixelsDC(c.image.bits, c.image.width, c.image.height, c.image.width);
  return c.dc;
}

COLORREF TextCanvas::Point(int x, int y) const {
  const Bitmap& image = impl_->image;
  // The answer outside the picture cannot be mistaken for a pixel, whose top byte is dropped
  // below.
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0xFFFFFFFFu;
  const std::uint32_t p = image.bits[static_cast<std::size_t>(y) * image.width + x];
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

}  // namespace orbelune
