// Creating, selecting and deleting drawing objects.
#include <cstdlib>
#include <new>

#include "platform/gdi.h"
#include "platform/soft/gdi_table.h"

namespace orbelune {
using soft::Bitmap;
using soft::Brush;
using soft::Context;
using soft::Table;

namespace {
// A picture larger than this (1 GiB of pixels) is refused rather than tried.
constexpr long long kMaxPixels = 1LL << 28;

// Starts a context with the stock white brush and black pen, so drawing works before anything is
// selected. The handle is 0 when the table is full.
HDC NewContext(Context context) {
  Table& table = Table::Instance();
  context.brush = table.WhiteBrush();
  context.pen = table.BlackPen();
  return table.Add(std::move(context));
}

// The product is taken in 64 bits because an int would overflow first: 65536 x 65536 is refused as
// 4294967296 pixels, while 16384 x 16384 is exactly the limit and passes.
bool ValidPictureSize(int width, int height) {
  return width > 0 && height > 0 && static_cast<long long>(width) * height <= kMaxPixels;
}
}  // namespace

// Fallback for a target with no region call of its own: one Present per rectangle. `origin` is
// pixel (0, 0) of the source, and source and window share coordinates, so with a stride of 100 a
// rectangle at left 5, top 2 reads from origin + 205.
void PresentTarget::PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                                  int count) {
  for (int i = 0; i < count; ++i) {
    const RECT& r = rects[i];
    Present(origin + static_cast<std::ptrdiff_t>(r.top) * stride + r.left, stride, r.left, r.top,
            r.right - r.left, r.bottom - r.top);
  }
}

// Stores only the address of `target`, which must therefore outlive the context. The null pixel
// pointer marks a picture that has a size for clipping but no memory to draw into.
HDC CreateWindowDC(PresentTarget& target, int width, int height) {
  if (width < 0 || height < 0) return 0;
  Context context;
  context.kind = Context::Kind::Window;
  context.target = &target;
  context.picture = soft::Picture{nullptr, width, height, 0};
  return NewContext(std::move(context));
}

// The pixels stay the caller's and are not freed with the context. A null pointer is accepted only
// for an empty picture, and a stride below the width is refused because rows would overlap.
HDC CreatePixelsDC(std::uint32_t* pixels, int width, int height, int stride) {
  if (width < 0 || height < 0 || stride < width || (!pixels && width > 0 && height > 0)) return 0;
  Context context;
  context.kind = Context::Kind::Pixels;
  context.picture = soft::Picture{pixels, width, height, stride};
  return NewContext(std::move(context));
}

// A memory context begins with the shared 1 x 1 stock bitmap, so it has a picture even before a
// real bitmap is selected.
HDC CreateCompatibleDC(HDC dc) {
  Table& table = Table::Instance();
  // 0 stands for the screen, as it does for GDI.
  if (dc != 0 && !table.Get<Context>(dc)) return 0;
  Context context;
  context.bitmap = table.DefaultBitmap();
  return NewContext(std::move(context));
}

// Returns 0 for a bad handle, a refused size or failed memory. Only a window context can lend a
// picture; a null loan falls back to our own memory.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  Table& table = Table::Instance();
  const Context* context = dc != 0 ? table.Get<Context>(dc) : nullptr;
  if (dc != 0 && !context) return 0;
  if (!ValidPictureSize(width, height)) return 0;
  Bitmap bitmap;
  // A window's own picture where it lends one, so that frames composed here
  // reach it without a copy.
  if (context && context->kind == Context::Kind::Window && context->target)
    bitmap.lent = context->target->LendPicture(width, height);
  // Otherwise calloc, which hands large pictures out as untouched zero pages.
  if (!bitmap.lent) {
    bitmap.pixels.reset(static_cast<std::uint32_t*>(
        std::calloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                    sizeof(std::uint32_t))));
  }
  if (!bitmap.pixels && !bitmap.lent) return 0;
  bitmap.width = width;
  bitmap.height = height;
  return table.Add(std::move(bitmap));
}

// The top byte of the colour is dropped: 0x000080FF becomes the pixel 0xFFFF8000.
HBRUSH CreateSolidBrush(COLORREF colour) {
  return Table::Instance().Add(Brush{soft::PixelOf(colour & 0x00FFFFFFu), 0});
}

// The type of the object behind the handle decides which selection is replaced. Returns the handle
// it replaced, for the caller to select back later, or 0 when nothing changed.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  Table& table = Table::Instance();
  Context* context = table.Get<Context>(dc);
  if (!context) return 0;
  if (Brush* brush = table.Get<Brush>(object)) {
    const HBRUSH old = context->brush;
    if (Brush* previous = table.Get<Brush>(old)) --previous->selections;
    ++brush->selections;
    context->brush = object;
    return old;
  }
  if (table.Get<soft::Pen>(object)) {
    const HGDIOBJ old = context->pen;
    context->pen = object;
    return old;
  }
  Bitmap* bitmap = table.Get<Bitmap>(object);
  if (!bitmap || context->kind != Context::Kind::Memory) return 0;
  const bool stock = table.IsStock(object);
  // An ordinary bitmap belongs to one context at a time. Stock bitmaps are exempt and never record
  // a holder, since many contexts share them.
  if (!stock && bitmap->selectedIn != 0 && bitmap->selectedIn != dc) return 0;
  const HBITMAP old = context->bitmap;
  // Cleared before the new holder is set, so that selecting the same bitmap again still leaves it
  // marked as held.
  if (Bitmap* previous = table.Get<Bitmap>(old)) previous->selectedIn = 0;
  if (!stock) bitmap->selectedIn = dc;
  context->bitmap = object;
  return old;
}

// A stock handle reports success but is left in place; a stale handle gives 0.
int DeleteObject(HGDIOBJ object) {
  Table& table = Table::Instance();
  if (table.IsStock(object)) return 1;
  if (table.Get<Context>(object)) return 0;  // contexts go with DeleteDC
  // An object still selected into a context stays: deleting it would leave
  // that context drawing with freed memory.
  if (const Bitmap* bitmap = table.Get<Bitmap>(object); bitmap && bitmap->selectedIn != 0) return 0;
  if (const Brush* brush = table.Get<Brush>(object); brush && brush->selections > 0) return 0;
  return table.Remove(object) ? 1 : 0;
}

int DeleteDC(HDC dc) {
  Table& table = Table::Instance();
  Context* context = table.Get<Context>(dc);
  if (!context) return 0;
  // The bitmap and brush outlive the context and become deletable once released here. This must
  // precede Remove, which overwrites the context these handles are read from.
  if (Bitmap* bitmap = table.Get<Bitmap>(context->bitmap)) bitmap->selectedIn = 0;
  if (Brush* brush = table.Get<Brush>(context->brush)) --brush->selections;
  return table.Remove(dc) ? 1 : 0;
}

int LiveGdiObjects() { return Table::Instance().Live(); }

unsigned SetBoundsRect(HDC dc, const RECT* rect, unsigned flags) {
  Context* context = Table::Instance().Get<Context>(dc);
  if (!context) return 0;
  soft::Bounds& bounds = context->bounds;
  // Taken before any flag is applied, because the caller gets the former state.
  const unsigned previous = (bounds.enabled ? DCB_ENABLE : DCB_DISABLE) |
                            (bounds.empty ? DCB_RESET : DCB_SET);
  // Reset comes before accumulation, so both flags together leave just the new rectangle.
  if (flags & DCB_RESET) bounds.empty = true;
  if (flags & DCB_ENABLE) bounds.enabled = true;
  if (flags & DCB_DISABLE) bounds.enabled = false;
  if (rect && (flags & DCB_ACCUMULATE)) {
    const bool enabled = bounds.enabled;
    // Add ignores rectangles while collecting is off, so it is switched on for this one call and
    // then restored.
    bounds.enabled = true;
    bounds.Add(rect->left, rect->top, rect->right, rect->bottom);
    bounds.enabled = enabled;
  }
  return previous;
}

unsigned GetBoundsRect(HDC dc, RECT* rect, unsigned flags) {
  Context* context = Table::Instance().Get<Context>(dc);
  if (!context) return 0;
  soft::Bounds& bounds = context->bounds;
  // Remembered before the reset, so the result describes the rectangle just handed out.
  const bool empty = bounds.empty;
  if (rect) *rect = empty ? RECT{} : bounds.rect;
  if (flags & DCB_RESET) bounds.empty = true;
  return empty ? DCB_RESET : DCB_SET;
}

}  // namespace orbelune
