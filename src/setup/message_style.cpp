/*
 * Carries the font and colour choices from the settings into the common dialog and back. Both
 * functions are lists of separately trapped steps whose order matters: preset the dialog, open it
 * with SetAction, then store what it holds.
 */
#include "setup/message_style.h"

#include "core/convert.h"
#include "core/error_trap.h"

namespace orbelune {
namespace {

// The font chooser offers every scalable screen font at one size.
inline constexpr std::int32_t kFontFlags =
    CF_SCREENFONTS | CF_ANSIONLY | CF_LIMITSIZE | CF_SCALABLEONLY;
inline constexpr std::int32_t kOnlyFontSize = 24;

// How the settings keep a boolean chosen in the font chooser.
const char* BooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace

void ChooseMessageFont(CommonDialog& dialog, Settings& settings) {
  const ErrorTrap step = ErrorTrap::Silent();
  step([&] { dialog.SetCancelError(false); });
  step([&] { dialog.SetFlags(kFontFlags); });
  step([&] { dialog.SetFontName(settings.UserFntNm); });
  step([&] { dialog.SetFontBold(settings.UserFntBd); });
  step([&] { dialog.SetFontItalic(settings.UserFntIt); });
  step([&] { dialog.SetFontSize(kOnlyFontSize); });
  // Equal lower and upper limits, together with CF_LIMITSIZE in the flags, are what hold the size
  // at 24.
  step([&] { dialog.SetMin(kOnlyFontSize); });
  step([&] { dialog.SetMax(kOnlyFontSize); });
  step([&] { dialog.SetAction(kActionFont); });
  step([&] { settings.UserFntNm = dialog.FontName(); });
  step([&] { settings.UserFntBd = BooleanText(dialog.FontBold()); });
  step([&] { settings.UserFntIt = BooleanText(dialog.FontItalic()); });
}

void ChooseMessageColour(CommonDialog& dialog, Settings& settings, SampleSurface& sample) {
  const ErrorTrap step = ErrorTrap::Silent();
  step([&] { dialog.SetCancelError(false); });
  step([&] { dialog.SetColor(settings.UserColor); });
  step([&] { dialog.SetAction(kActionColor); });
  step([&] { settings.UserColor = DecimalText(dialog.Color()); });
  // Reads the stored text back, so if the step before failed the sample gets the previous colour;
  // "255" gives 0x000000FF, pure red.
  step([&] { sample.SetForeColor(static_cast<COLORREF>(ToInt32(ToNumber(settings.UserColor)))); });
}

}  // namespace orbelune
