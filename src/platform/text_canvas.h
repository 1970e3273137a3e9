#pragma once
// The hidden picture box on which the message is rendered once per run: a
// persistent image in pixels with the font that fontconfig matches for a face
// name. Works with no display (Qt's offscreen platform).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi.h"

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
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelune
