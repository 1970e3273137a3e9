#include "platform/text_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/runtime_error.h"
#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr const wchar_t* kDefaultFace = L"MS Sans Serif";

// A top-down 32-bit DIB section: GDI draws text into it and our raster reads
// and writes the same pixels.
struct Bitmap {
  ::HBITMAP handle = nullptr;
  std::uint32_t* bits = nullptr;
  int width = 0, height = 0;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h) {
    if (w == 0 || h == 0) return;
    BITMAPINFO info = win32::TopDownDib(w, h);
    void* pixels = nullptr;
    handle = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (handle == nullptr) throw RuntimeError(kOutOfMemory);
    bits = static_cast<std::uint32_t*>(pixels);
  }
  Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }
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

}  // namespace

struct TextPixels::Impl {
  Bitmap image;
  ::HDC gdi = ::CreateCompatibleDC(nullptr);  // GDI's own context, for text
  ::HFONT font = nullptr;

  ~Impl() {
    ::DeleteDC(gdi);
    if (font != nullptr) ::DeleteObject(font);
  }
  SIZE Extent(const std::wstring& text) const {
    SIZE size{};
    ::GetTextExtentPoint32W(gdi, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
  }
  // GDI leaves the alpha byte of the pixels it wrote at 0; every pixel of the
  // program's pictures is opaque.
  void MakeOpaque(int left, int top, int right, int bottom) {
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, image.width), bottom = std::min(bottom, image.height);
    for (int row = top; row < bottom; ++row) {
      std::uint32_t* p = image.bits + static_cast<std::size_t>(row) * image.width;
      for (int col = left; col < right; ++col) p[col] |= kOpaque;
    }
  }
};

TextPixels::TextPixels(int width, int height, std::uint32_t fill) : impl_(std::make_unique<Impl>()) {
  Resize(width, height, fill);
}

TextPixels::~TextPixels() = default;

void TextPixels::Resize(int width, int height, std::uint32_t fill) {
  Bitmap next(width, height);
  next.Fill(fill);
  const Bitmap& image = impl_->image;
  for (int row = 0; row < std::min(height, image.height); ++row) {
    std::memcpy(next.bits + static_cast<std::size_t>(row) * width,
                image.bits + static_cast<std::size_t>(row) * image.width,
                static_cast<std::size_t>(std::min(width, image.width)) * 4);
  }
  impl_->image = std::move(next);
}

void TextPixels::Fill(std::uint32_t pixel) { impl_->image.Fill(pixel); }
std::uint32_t* TextPixels::Bits() { return impl_->image.bits; }
const std::uint32_t* TextPixels::Bits() const { return impl_->image.bits; }
int TextPixels::Stride() const { return impl_->image.width; }
int TextPixels::Width() const { return impl_->image.width; }
int TextPixels::Height() const { return impl_->image.height; }

void TextPixels::SetFont(const TextFont& font) {
  const std::wstring face = font.face.empty() ? kDefaultFace : win32::Wide(font.face);
  const int height = -static_cast<int>(std::lround(font.points * 96.0f / 72.0f));
  ::HFONT next = ::CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, FALSE,
                               FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                               ANTIALIASED_QUALITY, DEFAULT_PITCH, face.c_str());
  if (next == nullptr) throw RuntimeError(kInvalidPropertyValue);
  ::SelectObject(impl_->gdi, next);
  if (impl_->font != nullptr) ::DeleteObject(impl_->font);
  impl_->font = next;
}

float TextPixels::TextWidth(const std::string& text) const {
  return static_cast<float>(impl_->Extent(win32::Wide(text)).cx);
}

float TextPixels::LineHeight() const {
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(impl_->gdi, &metrics);
  return static_cast<float>(metrics.tmHeight);
}

void TextPixels::Draw(const std::string& text, float x, float y, COLORREF colour) {
  Impl& c = *impl_;
  if (c.image.handle == nullptr) return;
  const std::wstring line = win32::Wide(text);
  const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
  const auto old = ::SelectObject(c.gdi, c.image.handle);
  ::SetBkMode(c.gdi, TRANSPARENT);
  ::SetTextColor(c.gdi, colour);
  ::TextOutW(c.gdi, left, top, line.c_str(), static_cast<int>(line.size()));
  ::GdiFlush();
  ::SelectObject(c.gdi, old);
  // Only the line's box (with room for an italic overhang) can hold pixels
  // GDI wrote.
  const SIZE extent = c.Extent(line);
  c.MakeOpaque(left - extent.cy, top, left + extent.cx + extent.cy, top + extent.cy);
}

}  // namespace orbelune
