/*
 * Runs the sample's steps one by one through a silent error trap, so a failing font or colour step
 * does not stop the later ones. Face and style are set before fitting, because the fit measures
 * with them, and the fitted size must be settled before the text is centred. What a failed step
 * would have set keeps its earlier value.
 */
#include "setup/sample_painter.h"

#include <algorithm>
#include <cstdint>

#include "core/convert.h"
#include "core/error_trap.h"

namespace orbelune {
namespace {

inline constexpr COLORREF kShadowGrey = 0x00C0C0C0;

// Half of a measure the way the centring takes it: rounded to 32 bits, then
// halved with the quotient truncated.
std::int32_t HalfOf(double measure) { return IntDiv(ToInt32(measure), 2); }

bool Crowded(const SampleSurface& box, const std::string& text) {
  return box.TextWidth(text) > static_cast<float>(box.Width() - 4) ||
         box.TextHeight(text) > static_cast<float>(box.Height() - 4);
}

}  // namespace

void FitSampleFont(SampleSurface& box, const std::string& text) {
  box.SetFontSize(kLargestSamplePoints);
  while (Crowded(box, text)) {
    const float applied = box.FontSize();
    box.SetFontSize(std::max(applied - 1.0f, kSmallestSamplePoints));
    // Compares applied sizes, since the box may adjust a request; at 1 point the request is 1
    // again, nothing shrinks and the loop must end.
    if (!(box.FontSize() < applied)) return;  // as small as the box goes
  }
}

void PaintSample(SampleSurface& box, const Settings& settings) {
  const ErrorTrap step = ErrorTrap::Silent();
  const std::string& text = settings.UserText;
  step([&] { box.SetFontName(settings.UserFntNm); });
  step([&] { box.SetFontBold(ToBoolean(settings.UserFntBd)); });
  step([&] { box.SetFontItalic(ToBoolean(settings.UserFntIt)); });
  step([&] { FitSampleFont(box, text); });

  std::int16_t top = 0;
  step([&] { top = ToInt16(HalfOf(static_cast<double>(box.Height()) - box.TextHeight(text))); });
  // Each width is halved on its own: 200 and 51 give 100 - 25 = 75, where half of their difference
  // would give 74.
  const auto left = [&] { return HalfOf(box.Width()) - HalfOf(box.TextWidth(text)); };
  std::int32_t x = 0;
  step([&] { x = left(); });
  if (settings.ShadEnabl != 0) {
    step([&] { box.SetForeColor(kShadowGrey); });
    step([&] { box.Print(static_cast<float>(x), static_cast<float>(top - 2), text); });
  }
  // If the conversion fails, the text is printed in the colour already set, which is the grey when
  // the shadow is on.
  step([&] { box.SetForeColor(static_cast<COLORREF>(ToInt32(ToNumber(settings.UserColor)))); });
  step([&] { x = left(); });
  // With x = 75 and top = 20 the shadow lies at (75, 18) and the text at (74, 17), one pixel up
  // and left.
  step([&] { box.Print(static_cast<float>(x - 1), static_cast<float>(top - 3), text); });
}

}  // namespace orbelune
