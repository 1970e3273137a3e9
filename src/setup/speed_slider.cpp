/*
 * Turns presses, drags, keys and typed text into a thumb place and a speed, without touching the
 * dialog or the settings. Keys and typed speeds yield only a track position, which the caller
 * passes through PlaceThumbAt to be clamped and turned into a speed. Drags and the opening state
 * give the thumb's place directly, each with its own offset.
 */
#include "setup/speed_slider.h"

#include "core/convert.h"

namespace orbelune {

std::int16_t SpeedOfPosition(double x) {
  const std::int32_t speed = IntDiv(ToInt32(x - kTrackFirst), kTrackStep);
  return static_cast<std::int16_t>(speed == 0 ? 1 : speed);
}

ThumbPlace PlaceThumbAt(double x) {
  if (x <= kTrackFirst)
    x = kTrackFirst;
  else if (x >= kTrackLast)
    x = kTrackLast;
  return {x - kPressOffset, SpeedOfPosition(x)};
}

DragStep DragOverTrack(double x, double y) {
  DragStep step;
  step.endsDrag = y < kDragBandTop || y > kDragBandBottom;
  if (x <= kTrackFirst) {
    // Reaching the left end gives speed 1, as a press there does.
    step.endsDrag = true;
    step.thumbOffset = kTrackFirst - kPressOffset;
    step.speed = 1;
    return step;
  }
  if (x >= kTrackLast) {
    step.endsDrag = true;
    x = kDragRightEnd;
  }
  step.thumbOffset = x;
  step.speed = SpeedOfPosition(x);
  return step;
}

std::optional<double> KeyPosition(int virtualKey, std::int16_t playspeed) {
  if (virtualKey >= kVkDigit0 && virtualKey <= kVkDigit0 + 9)
    return (virtualKey - kVkDigit0) * 210.0 + kTrackFirst;
  if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad0 + 9)
    return (virtualKey - kVkNumpad0) * 210.0 + kTrackFirst;
  // Extra twips beyond 120 pick the neighbour: from 50, Right gives 1200 and so 51, Left gives
  // 1150 and so 49. Clamping in PlaceThumbAt holds the ends.
  if (virtualKey == kVkAdd || virtualKey == kVkRight) return playspeed * kTrackStep + 150.0;
  if (virtualKey == kVkSubtract || virtualKey == kVkLeft) return playspeed * kTrackStep + 100.0;
  return std::nullopt;
}

TypedSpeed ReadTypedSpeed(std::string_view text, std::int16_t playspeed) {
  if (!IsNumeric(text)) return {TypedSpeed::Outcome::Rejected};
  const double v = ToNumber(text);
  // Fractions pass: 0.4 rounds to position 120 and is stored as 1, while 100.7 rounds to 101 and
  // is clamped to 100.
  if (!(v > 0 && v < 101)) return {TypedSpeed::Outcome::Rejected};
  if (v == playspeed) return {TypedSpeed::Outcome::Unchanged};
  return {TypedSpeed::Outcome::Placed, kTrackStep * RoundHalfEven(v) + kTrackFirst};
}

InitialSlider InitialSliderState(std::int16_t playspeed) {
  if (playspeed > 0) return {DecimalText(playspeed), kTrackStep * playspeed + kLoadOffset};
  return {"50", std::nullopt};
}

}  // namespace orbelune
