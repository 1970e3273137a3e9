#pragma once
// The common dialog control: one object holding the properties of the font and
// colour choosers, which open modally when Action is set. Properties are set
// as the program's procedures set them, one statement at a time; a value that
// cannot be read raises, so that the statement alone is skipped.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi.h"

namespace orbelune {

// Font-chooser flags. Only the scalable-fonts and limited-size flags change
// what the chooser offers here: every installed font is a screen font, and
// text is Unicode, so there is no ANSI-only subset to hide.
inline constexpr std::int32_t CF_SCREENFONTS = 0x1;
inline constexpr std::int32_t CF_ANSIONLY = 0x400;
inline constexpr std::int32_t CF_LIMITSIZE = 0x2000;
inline constexpr std::int32_t CF_SCALABLEONLY = 0x20000;

inline constexpr int kActionColor = 3;
inline constexpr int kActionFont = 4;
// Raised by Action when the user cancels while CancelError is true.
inline constexpr std::int32_t kCommonDialogCancel = 32755;

class CommonDialog {
 public:
  void SetCancelError(bool value) { cancelError_ = value; }
  bool CancelError() const { return cancelError_; }
  void SetFlags(std::int32_t value) { flags_ = value; }
  std::int32_t Flags() const { return flags_; }

  void SetFontName(std::string_view face) { fontName_ = face; }
  const std::string& FontName() const { return fontName_; }
  // Bold and italic take a text and read it as a boolean ("True", "False" or
  // a number, non-zero being true); anything else raises 13.
  void SetFontBold(std::string_view text);
  bool FontBold() const { return fontBold_; }
  void SetFontItalic(std::string_view text);
  bool FontItalic() const { return fontItalic_; }
  // Points; raises 380 for a size that is not positive.
  void SetFontSize(double points);
  double FontSize() const { return fontSize_; }
  void SetMin(std::int32_t points) { min_ = points; }
  std::int32_t Min() const { return min_; }
  void SetMax(std::int32_t points) { max_ = points; }
  std::int32_t Max() const { return max_; }

  // Takes a text and reads it as a 32-bit number (13 when it is not one, 6
  // beyond 32 bits); the colour is 0x00BBGGRR.
  void SetColor(std::string_view text);
  std::int32_t Color() const { return color_; }

  // 3 opens the colour chooser, 4 the font chooser, modal over the active
  // window; returns when it has closed. Accepting stores the choice in the
  // properties; cancelling leaves them as they were and raises 32755 only
  // while CancelError is true. Any other action raises 380.
  void SetAction(int action);

 private:
  bool RunFontChooser();
  bool RunColorChooser();

  bool cancelError_ = false;
  std::int32_t flags_ = 0;
  std::string fontName_;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  double fontSize_ = 8.0;
  std::int32_t min_ = 0;
  std::int32_t max_ = 0;
  std::int32_t color_ = 0;
};

}  // namespace orbelune
