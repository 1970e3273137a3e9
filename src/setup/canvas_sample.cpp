/*
 * Draws the message sample on a text canvas and copies it to the caller's pixels. Render hands
 * this object to PaintSample as the drawing surface, so the painter's font, colour and print calls
 * arrive here and go on to canvas_.
 */
#include "setup/canvas_sample.h"

#include "core/runtime_error.h"
#include "platform/gdi.h"

namespace orbelune {

CanvasSample::CanvasSample() {
  // The box's own font as laid out, until the sample sets the message's.
  canvas_.SetFontName("MS Serif");
  canvas_.SetFontBold(true);
  canvas_.SetFontSize(13.5f);
  canvas_.SetForeColor(foreColor_);
}

void CanvasSample::SetFontSize(float points) {
  // Written as a negated >= so that NaN, for which the comparison is false, is refused too.
  if (!(points >= kSmallestSamplePoints)) throw RuntimeError(kInvalidPropertyValue);
  canvas_.SetFontSize(points);
}

void CanvasSample::SetForeColor(COLORREF colour) {
  canvas_.SetForeColor(colour);
  // Keeps the 0x00BBGGRR part and drops the top byte.
  foreColor_ = colour & 0x00FFFFFF;
}

void CanvasSample::Print(float x, float y, const std::string& text) {
  canvas_.SetCurrentX(x);
  canvas_.SetCurrentY(y);
  canvas_.Print(text);
}

void CanvasSample::Render(const Settings& settings, int width, int height, std::uint32_t* pixels,
                          int stride) {
  if (width <= 0 || height <= 0) return;
  if (canvas_.Width() != width) canvas_.SetWidth(static_cast<float>(width));
  if (canvas_.Height() != height) canvas_.SetHeight(static_cast<float>(height));
  canvas_.SetBackColor(0x00000000);
  PaintSample(*this, settings);
  const HDC copy = CreatePixelsDC(pixels, width, height, stride);
  BitBlt(copy, 0, 0, width, height, canvas_.hDC(), 0, 0, SRCCOPY);
  DeleteDC(copy);
}

}  // namespace orbelune
