// Ellipses as GDI draws them: inside their box without its right and bottom
// edge, filled with the brush and outlined with the one-pixel pen, a row span
// at a time.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gdi.h"
#include "platform/soft/gdi_table.h"
#include "platform/soft/pixel_fill.h"

namespace orbelune {
using soft::Context;
using soft::Picture;
using soft::Table;

namespace {
__extension__ typedef __int128 Wide;

// Boxes up to this size are decided exactly in integers.
constexpr std::int64_t kExactLimit = std::int64_t{1} << 24;

// A pixel (column k of a box w wide, row `row` of a box h high) belongs to the
// ellipse inscribed in the box when its centre lies inside or on the ellipse.
// In doubled coordinates from the centre: X² h² + Y² w² <= w² h².
bool Inside(std::int64_t w, std::int64_t h, std::int64_t k, std::int64_t row) {
  const Wide x = 2 * k + 1 - w;
  const Wide y = 2 * row + 1 - h;
  const Wide ww = Wide{w} * w;
  const Wide hh = Wide{h} * h;
  return x * x * hh + y * y * ww <= ww * hh;
}

// The columns [first, last) of the box that row `row` covers; empty when the
// row holds no pixel. The span is symmetric: first = w - last.
std::pair<std::int64_t, std::int64_t> RowSpan(std::int64_t w, std::int64_t h, std::int64_t row) {
  const double y = static_cast<double>(2 * row + 1 - h) / static_cast<double>(h);
  const double reach = static_cast<double>(w) * std::sqrt(std::max(0.0, 1.0 - y * y));
  std::int64_t last = static_cast<std::int64_t>(std::floor((static_cast<double>(w) - 1 + reach) / 2));
  last = std::clamp<std::int64_t>(last, (w - 1) / 2, w - 1);
  if (w <= kExactLimit && h <= kExactLimit) {
    while (last + 1 < w && Inside(w, h, last + 1, row)) ++last;
    while (last >= w - 1 - last && !Inside(w, h, last, row)) --last;
  }
  const std::int64_t first = w - 1 - last;
  if (last < first) return {0, 0};
  return {first, last + 1};
}

// The spans of every row of a box: the outline's from the outer ellipse, the
// fill's from the ellipse of the box shrunk by the pen's pixel on each side.
struct RowSpans {
  std::int64_t outerFrom, outerTo, innerFrom, innerTo;  // columns within the box
};

RowSpans SpansOfRow(std::int64_t w, std::int64_t h, std::int64_t row) {
  const auto [outerFrom, outerTo] = RowSpan(w, h, row);
  std::pair<std::int64_t, std::int64_t> inner{0, 0};
  if (w > 2 && h > 2 && row > 0 && row < h - 1) inner = RowSpan(w - 2, h - 2, row - 1);
  if (inner.second <= inner.first) return {outerFrom, outerTo, 0, 0};
  return {outerFrom, outerTo, inner.first + 1, inner.second + 1};
}

// Stars are small and come in few sizes: their rows are worked out once.
constexpr std::int64_t kCachedSide = 48;

const RowSpans* CachedSpans(std::int64_t w, std::int64_t h) {
  if (w > kCachedSide || h > kCachedSide) return nullptr;
  static std::vector<std::vector<RowSpans>> cache(kCachedSide * kCachedSide);
  std::vector<RowSpans>& rows = cache[static_cast<std::size_t>((w - 1) * kCachedSide + (h - 1))];
  if (rows.empty()) {
    for (std::int64_t row = 0; row < h; ++row) rows.push_back(SpansOfRow(w, h, row));
  }
  return rows.data();
}

void FillSpan(const Picture& p, std::int64_t y, std::int64_t from, std::int64_t to,
              std::uint32_t pixel) {
  from = std::max<std::int64_t>(from, 0);
  to = std::min<std::int64_t>(to, p.width);
  if (to <= from) return;
  soft::FillPixels(p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride + from,
                   static_cast<std::size_t>(to - from), pixel);
}

}  // namespace

int Ellipse(HDC dc, int left, int top, int right, int bottom) {
  Table& table = Table::Instance();
  Context* context = table.Get<Context>(dc);
  if (!context || context->kind == Context::Kind::Window) return 0;
  const Picture p = table.PictureOf(*context);
  if (!p.pixels) return 0;
  const soft::Brush* brush = table.Get<soft::Brush>(context->brush);
  const soft::Pen* pen = table.Get<soft::Pen>(context->pen);
  const std::uint32_t fill = brush ? brush->pixel : soft::PixelOf(0x00FFFFFF);
  const std::uint32_t line = pen ? pen->pixel : soft::kBlackPixel;

  std::int64_t l = left, r = right, t = top, b = bottom;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  const std::int64_t w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return 1;
  const std::int64_t rowFrom = std::max<std::int64_t>(t, 0);
  const std::int64_t rowTo = std::min<std::int64_t>(b, p.height);
  const RowSpans* cached = CachedSpans(w, h);
  for (std::int64_t y = rowFrom; y < rowTo; ++y) {
    const RowSpans s = cached ? cached[y - t] : SpansOfRow(w, h, y - t);
    if (s.innerTo <= s.innerFrom) {
      FillSpan(p, y, l + s.outerFrom, l + s.outerTo, line);
      continue;
    }
    FillSpan(p, y, l + s.outerFrom, l + s.innerFrom, line);
    FillSpan(p, y, l + s.innerFrom, l + s.innerTo, fill);
    FillSpan(p, y, l + s.innerTo, l + s.outerTo, line);
  }
  if (rowFrom < rowTo) {
    context->bounds.Add(static_cast<int>(std::clamp<std::int64_t>(l, 0, p.width)),
                        static_cast<int>(rowFrom),
                        static_cast<int>(std::clamp<std::int64_t>(r, 0, p.width)),
                        static_cast<int>(rowTo));
  }
  return 1;
}

}  // namespace orbelune
