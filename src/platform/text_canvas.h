#pragma once
// The hidden picture box on which the message is rendered once per run: a
// persistent image in pixels with a font, a current position and colours.
// Its state and rules are the same on every platform; only the pixels' store
// and the measuring and drawing of text are the platform's (TextPixels).
// Works with no display (Qt's offscreen platform).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi.h"
#include "platform/text_pixels.h"

namespace orbelune {

class TextCanvas {
 public:
  // Width and height in pixels; the design gives 1500 x 1500 twips.
  TextCanvas(int width, int height);
  ~TextCanvas();
  TextCanvas(const TextCanvas&) = delete;
  TextCanvas& operator=(const TextCanvas&) = delete;

  void SetBackColor(COLORREF colour);  // fills the whole image
  void SetForeColor(COLORREF colour);
  void SetFontName(const std::string& face);
  void SetFontBold(bool bold);
  void SetFontItalic(bool italic);
  void SetFontSize(float points);  // raises 380 for a size the font cannot take
  float FontSize() const;          // the size actually applied

  void SetCurrentX(float x);
  void SetCurrentY(float y);
  // Draws the text with the top-left corner of its line at (CurrentX,
  // CurrentY), glyph edges smoothed, leaving the pixels around the glyphs alone.
  void Print(const std::string& text);
  float TextWidth(const std::string& text) const;   // pixels
  float TextHeight(const std::string& text) const;  // the line height, pixels

  // The image follows the size and keeps its content (new area: BackColor).
  void SetWidth(float pixels);
  void SetHeight(float pixels);
  int Width() const;
  int Height() const;
  void ClearPicture();

  // The context of the persistent image, a valid BitBlt source.
  HDC hDC();
  // The pixel at (x, y), 0x00BBGGRR.
  COLORREF Point(int x, int y) const;

 private:
  void ApplyFont();
  void DropDC();

  TextPixels pixels_;
  TextFont font_;
  COLORREF back_ = 0x000000;
  COLORREF fore_ = 0xFFFFFF;
  float x_ = 0, y_ = 0;
  HDC dc_ = 0;  // our raster's context over the pixels, made when asked for
};

}  // namespace orbelune
