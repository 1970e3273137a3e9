// Rectangle copies and fills: rows are moved with memmove and filled sixteen
// bytes a store, and nothing is allocated while a frame is drawn.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi.h"
#include "platform/soft/gdi_table.h"
#include "platform/soft/pixel_fill.h"

namespace orbelune {
using soft::Context;
using soft::Picture;
using soft::Table;

namespace {

// A destination rectangle after clipping; (sx, sy) is where it reads.
struct Copy {
  int x = 0, y = 0, width = 0, height = 0, sx = 0, sy = 0;
};

// Clips [x, x + w) against [0, limit) and, when it reads a source, against
// the source's [0, srcLimit) shifted by `shift` (= srcX - x). Works in 64 bits
// so that no coordinate can overflow.
bool ClipAxis(std::int64_t x, std::int64_t w, std::int64_t limit, std::int64_t shift,
              std::int64_t srcLimit, bool withSource, int& outX, int& outW) {
  std::int64_t lo = std::max<std::int64_t>(x, 0);
  std::int64_t hi = std::min<std::int64_t>(x + w, limit);
  if (withSource) {
    lo = std::max(lo, -shift);
    hi = std::min(hi, srcLimit - shift);
  }
  if (hi <= lo) return false;
  outX = static_cast<int>(lo);
  outW = static_cast<int>(hi - lo);
  return true;
}

bool ClipCopy(int width, int height, const Picture* src, int x, int y, int w, int h, int srcX,
              int srcY, Copy& out) {
  if (w <= 0 || h <= 0) return false;
  const std::int64_t shiftX = std::int64_t{srcX} - x;
  const std::int64_t shiftY = std::int64_t{srcY} - y;
  if (!ClipAxis(x, w, width, shiftX, src ? src->width : 0, src != nullptr, out.x, out.width) ||
      !ClipAxis(y, h, height, shiftY, src ? src->height : 0, src != nullptr, out.y, out.height)) {
    return false;
  }
  out.sx = static_cast<int>(out.x + shiftX);
  out.sy = static_cast<int>(out.y + shiftY);
  return true;
}

void CopyRows(const Picture& dest, const Picture& src, const Copy& c) {
  const std::size_t bytes = static_cast<std::size_t>(c.width) * sizeof(std::uint32_t);
  auto row = [&](int i) {
    std::memmove(dest.pixels + static_cast<std::ptrdiff_t>(c.y + i) * dest.stride + c.x,
                 src.pixels + static_cast<std::ptrdiff_t>(c.sy + i) * src.stride + c.sx, bytes);
  };
  // Within one picture a copy downwards must start at the bottom row.
  if (dest.pixels == src.pixels && c.y > c.sy) {
    for (int i = c.height - 1; i >= 0; --i) row(i);
  } else {
    for (int i = 0; i < c.height; ++i) row(i);
  }
}

void FillRows(const Picture& dest, const Copy& c, std::uint32_t pixel) {
  for (int i = 0; i < c.height; ++i) {
    soft::FillPixels(dest.pixels + static_cast<std::ptrdiff_t>(c.y + i) * dest.stride + c.x,
                     static_cast<std::size_t>(c.width), pixel);
  }
}

// One black row that a window's BLACKNESS presents with a stride of 0.
const std::uint32_t* BlackRow(int width) {
  static std::vector<std::uint32_t> row;
  if (row.size() < static_cast<std::size_t>(width)) row.assign(width, soft::kBlackPixel);
  return row.data();
}

int BlitToWindow(Context& window, const Picture* src, int x, int y, int w, int h, int srcX,
                 int srcY, bool black) {
  Copy c;
  if (!ClipCopy(window.picture.width, window.picture.height, src, x, y, w, h, srcX, srcY, c)) {
    return 1;
  }
  PresentTarget* target = window.target;
  if (black) {
    target->Present(BlackRow(c.width), 0, c.x, c.y, c.width, c.height);
  } else {
    target->Present(src->pixels + static_cast<std::ptrdiff_t>(c.sy) * src->stride + c.sx,
                    src->stride, c.x, c.y, c.width, c.height);
  }
  return 1;
}

}  // namespace

namespace {

int BlitNow(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
           std::uint32_t rop) {
  Table& table = Table::Instance();
  Context* destDC = table.Get<Context>(dest);
  if (!destDC || (rop != SRCCOPY && rop != BLACKNESS)) return 0;
  const bool black = rop == BLACKNESS;
  Picture source;
  if (!black) {
    Context* srcDC = table.Get<Context>(src);
    if (!srcDC || srcDC->kind == Context::Kind::Window) return 0;
    source = table.PictureOf(*srcDC);
    if (!source.pixels) return 0;
  }
  if (destDC->kind == Context::Kind::Window) {
    return BlitToWindow(*destDC, black ? nullptr : &source, x, y, width, height, srcX, srcY,
                        black);
  }
  const Picture target = table.PictureOf(*destDC);
  if (!target.pixels) return 0;
  Copy c;
  if (!ClipCopy(target.width, target.height, black ? nullptr : &source, x, y, width, height, srcX,
                srcY, c)) {
    return 1;
  }
  if (black) {
    FillRows(target, c, soft::kBlackPixel);
  } else {
    CopyRows(target, source, c);
  }
  destDC->bounds.Add(c.x, c.y, c.x + c.width, c.y + c.height);
  return 1;
}

}  // namespace

namespace {

// A window that paces its frames may handle events while it waits, and those
// may delete any object: the wait comes first, and every handle is looked up
// only after it.
void AwaitWindow(HDC dest) {
  Context* destDC = Table::Instance().Get<Context>(dest);
  if (destDC && destDC->kind == Context::Kind::Window && destDC->target) {
    destDC->target->AwaitFrame();
  }
}

}  // namespace

double SecondsUntilFrameDue(HDC dc) {
  Context* context = Table::Instance().Get<Context>(dc);
  if (!context || context->kind != Context::Kind::Window || !context->target) return 0.0;
  return context->target->SecondsUntilFrameDue();
}

void FrameSkipped(HDC dc) {
  Context* context = Table::Instance().Get<Context>(dc);
  if (context && context->kind == Context::Kind::Window && context->target)
    context->target->FrameSkipped();
}

int BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
           std::uint32_t rop) {
  AwaitWindow(dest);
  return BlitNow(dest, x, y, width, height, src, srcX, srcY, rop);
}

int BitBltRegion(HDC dest, HDC src, const RECT* rects, int count) {
  AwaitWindow(dest);
  Table& table = Table::Instance();
  Context* destDC = table.Get<Context>(dest);
  Context* srcDC = table.Get<Context>(src);
  if (!destDC || !srcDC || srcDC->kind == Context::Kind::Window || count < 0) return 0;
  const Picture source = table.PictureOf(*srcDC);
  if (!source.pixels) return 0;
  if (destDC->kind != Context::Kind::Window) {
    for (int i = 0; i < count; ++i) {
      const RECT& r = rects[i];
      BlitNow(dest, r.left, r.top, r.right - r.left, r.bottom - r.top, src, r.left, r.top, SRCCOPY);
    }
    return 1;
  }
  // Kept between calls so that presenting a frame allocates nothing.
  static std::vector<RECT> clipped;
  clipped.clear();
  for (int i = 0; i < count; ++i) {
    const RECT& r = rects[i];
    Copy c;
    if (ClipCopy(destDC->picture.width, destDC->picture.height, &source, r.left, r.top,
                 r.right - r.left, r.bottom - r.top, r.left, r.top, c)) {
      clipped.push_back(RECT{c.x, c.y, c.x + c.width, c.y + c.height});
    }
  }
  if (!clipped.empty()) {
    destDC->target->PresentRegion(source.pixels, source.stride, clipped.data(),
                                  static_cast<int>(clipped.size()));
  }
  return 1;
}

}  // namespace orbelune
