#pragma once
// The drawing interface the engine uses, under its Win32 names, over our own
// software raster of 32-bit pixels (0x00RRGGBB in memory; colours are passed
// as 0x00BBGGRR values as the program's rules state them).
//
// Handles are 32-bit values checked on every call: an unknown or deleted
// handle makes the call fail (result 0); no argument crashes a call, however
// far outside a bitmap its coordinates lie.
#include <cstdint>

namespace orbelune {

using HGDIOBJ = std::uint32_t;
using HDC = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using COLORREF = std::uint32_t;  // 0x00BBGGRR

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;
inline constexpr std::uint32_t BLACKNESS = 0x00000042;

// Where the pixels that are copied into a window's context go. The window
// shows them; `pixels` points at the rectangle's top-left pixel and rows are
// `stride` pixels apart.
class PresentTarget {
 public:
  virtual ~PresentTarget() = default;
  virtual void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
                       int height) = 0;
};

// A context whose BitBlt destination is a window. Release it with DeleteDC.
HDC CreateWindowDC(PresentTarget& target, int width, int height);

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
HBRUSH CreateSolidBrush(COLORREF colour);
int DeleteObject(HGDIOBJ object);
int DeleteDC(HDC dc);

// How many objects are alive now: for tests that nothing is left behind.
int LiveGdiObjects();

}  // namespace orbelune
