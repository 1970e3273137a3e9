#pragma once
// The drawing interface the engine uses, under its Win32 names, over our own
// software raster of 32-bit pixels. In memory a pixel is 0xFFRRGGBB, the
// layout of QImage::Format_RGB32 (every pixel opaque); colours are passed as
// 0x00BBGGRR values as the program's rules state them.
//
// Handles are 32-bit values checked on every call: an unknown or deleted
// handle makes the call fail (result 0); no argument crashes a call, however
// far outside a bitmap its coordinates lie.
#include <cstdint>
#include <memory>

#include "platform/rect.h"

namespace orbelune {

using HGDIOBJ = std::uint32_t;
using HDC = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using COLORREF = std::uint32_t;  // 0x00BBGGRR

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;
inline constexpr std::uint32_t BLACKNESS = 0x00000042;

// The pixels a window shows from, lent to the bitmap that frames are composed
// in: a frame drawn there reaches the window without being copied.
class LentPicture {
 public:
  virtual ~LentPicture() = default;
  // The pixels, rows as many pixels apart as the picture is wide, to be
  // written: first waits until the window has read what it showed from them.
  // The pointer may change between calls.
  virtual std::uint32_t* Writable() = 0;
};

// Where the pixels that are copied into a window's context go. The window
// shows them; `pixels` points at the rectangle's top-left pixel and rows are
// `stride` pixels apart.
class PresentTarget {
 public:
  virtual ~PresentTarget() = default;
  virtual void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
                       int height) = 0;
  // Several rectangles of one picture shown as one frame. `origin` points at
  // the picture's pixel (0, 0); every rectangle lies inside the window and the
  // picture. By default each rectangle is presented on its own.
  virtual void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                             int count);
  // Called before each copy into the window's context, before its source is
  // even looked at: a window that paces its frames waits here (and may handle
  // window events, which may delete drawing objects). By default: no wait.
  virtual void AwaitFrame() {}
  // The seconds a frame presented now would wait in AwaitFrame; a wait of
  // the caller's that lasts as long lets the next frame go without one.
  // By default 0: frames never wait.
  virtual double SecondsUntilFrameDue() { return 0.0; }
  // A turn of the run went by without a frame for this window (a newer one
  // was due before the window would have shown it). By default: nothing.
  virtual void FrameSkipped() {}
  // A bitmap of width x height made compatible with the window's context asks
  // for the window's own picture, so that copying it to the window moves no
  // pixels in this process. nullptr (the default): the bitmap gets memory of
  // its own. The picture stays the bitmap's while either lives.
  virtual std::shared_ptr<LentPicture> LendPicture(int /*width*/, int /*height*/) {
    return nullptr;
  }
};

// A context whose BitBlt destination is a window. Release it with DeleteDC.
HDC CreateWindowDC(PresentTarget& target, int width, int height);
// How long a frame copied into the window context `dc` now would wait for
// its beat (0 for any other context). Runs no window handlers.
double SecondsUntilFrameDue(HDC dc);
// Tells the window of the window context `dc` that a turn gave it no frame
// (nothing for any other context). Runs no window handlers.
void FrameSkipped(HDC dc);

// A context drawing into caller-owned pixels (for example a text canvas's
// image) that is a valid BitBlt source and destination. The pixels must
// outlive the context.
HDC CreatePixelsDC(std::uint32_t* pixels, int width, int height, int stride);

HDC CreateCompatibleDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
int BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
           std::uint32_t rop);
int Ellipse(HDC dc, int left, int top, int right, int bottom);

// Copies each rectangle of `src` to the same place in `dest` (SRCCOPY), clipped
// to both; into a window's context the rectangles are shown as one frame.
// Returns 0 for a bad handle.
int BitBltRegion(HDC dest, HDC src, const RECT* rects, int count);

// Bounds accumulation: while enabled, every pixel a call writes into the
// context's picture widens its bounding rectangle. SetBoundsRect with
// DCB_ENABLE / DCB_DISABLE turns it on or off (DCB_RESET empties it) and
// returns the previous state; GetBoundsRect copies it (DCB_RESET empties it
// afterwards) and returns DCB_RESET when it is empty, DCB_SET otherwise, 0 for
// a bad handle.
inline constexpr unsigned DCB_RESET = 0x0001;
inline constexpr unsigned DCB_ACCUMULATE = 0x0002;
inline constexpr unsigned DCB_SET = DCB_RESET | DCB_ACCUMULATE;
inline constexpr unsigned DCB_ENABLE = 0x0004;
inline constexpr unsigned DCB_DISABLE = 0x0008;
unsigned SetBoundsRect(HDC dc, const RECT* rect, unsigned flags);
unsigned GetBoundsRect(HDC dc, RECT* rect, unsigned flags);
HBRUSH CreateSolidBrush(COLORREF colour);
int DeleteObject(HGDIOBJ object);
int DeleteDC(HDC dc);

// How many objects are alive now: for tests that nothing is left behind.
int LiveGdiObjects();

}  // namespace orbelune
