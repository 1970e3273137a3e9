#pragma once
// The warp-speed slider's arithmetic. A track position x runs in twips from the
// track's left edge; 120..2220 stand for the speeds 0..100 at 21 twips a step,
// and speed 0 is shown and stored as 1. Thumb places are given as the thumb's
// left edge minus the track's left edge, in twips.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbelune {

inline constexpr double kTrackFirst = 120;     // speed 0 (stored as 1)
inline constexpr double kTrackLast = 2220;     // speed 100
inline constexpr double kTrackStep = 21;       // twips a speed step
inline constexpr double kPressOffset = 5;      // a pressed thumb sits this far left of x
inline constexpr double kDragRightEnd = 2100;  // where a drag past the right end stops
inline constexpr double kDragBandTop = 195;    // a drag must stay inside this band
inline constexpr double kDragBandBottom = 375;
inline constexpr double kLoadOffset = 50;  // thumb at load: 21 x speed + 50

inline constexpr std::string_view kSpeedRejection =
    "Invalid Value.  Please set the speed between 1 and 100.";

// The speed of a track position: (x - 120) rounded, \ 21, 0 becoming 1.
std::int16_t SpeedOfPosition(double x);

struct ThumbPlace {
  double thumbOffset;  // thumb Left - track Left
  std::int16_t speed;
};

// A press on the track, a key on the thumb or an accepted typed speed: x is
// clamped to the track and the thumb lands 5 twips left of it.
ThumbPlace PlaceThumbAt(double x);

// One drag-over event of the thumb on the track at (x, y).
struct DragStep {
  bool endsDrag = false;
  double thumbOffset = 0;
  std::int16_t speed = 1;
};
DragStep DragOverTrack(double x, double y);

// Windows virtual-key codes that the thumb answers.
inline constexpr int kVkLeft = 37;
inline constexpr int kVkRight = 39;
inline constexpr int kVkDigit0 = 48;
inline constexpr int kVkNumpad0 = 96;
inline constexpr int kVkAdd = 107;
inline constexpr int kVkSubtract = 109;

// The track position a key on the thumb asks for; none for other keys. Digits
// give ten times the digit (0 gives 1); keypad + and the Right arrow one step
// up, keypad - and the Left arrow one step down.
std::optional<double> KeyPosition(int virtualKey, std::int16_t playspeed);

// What leaving the speed box does with its text.
struct TypedSpeed {
  enum class Outcome { Rejected, Unchanged, Placed } outcome;
  double x = 0;  // the track position to place the thumb at when Placed
};
TypedSpeed ReadTypedSpeed(std::string_view text, std::int16_t playspeed);

// The slider as the dialog opens: the box's text and, for a stored speed
// above 0, the thumb's place (otherwise it stays where it was created).
struct InitialSlider {
  std::string boxText;
  std::optional<double> thumbOffset;
};
InitialSlider InitialSliderState(std::int16_t playspeed);

}  // namespace orbelune
