// The warp-speed slider: track, thumb and speed box.
#include "core/convert.h"
#include "settings/settings.h"
#include "setup/setup_form.h"
#include "setup/setup_handlers.h"
#include "setup/setup_layout.h"
#include "setup/speed_slider.h"

namespace orbelune {

// The offset counts from the track's left edge, but the form wants a place inside the frame: a
// press at x = 1170 gives offset 1165, and 120 + 1165 puts the thumb at 1285.
void SetupHandlers::MoveThumb(double thumbOffset) {
  // The track's left edge is read where it is, as the frame holds it.
  form_.MoveThumb(setup_layout::kTrack.left + thumbOffset);
}

// SetBoxText also renews the copy that LeaveSpeedBox reads, so leaving the box right afterwards
// finds the speed unchanged.
void SetupHandlers::SetSpeed(std::int16_t speed) {
  settings_.Playspeed = speed;
  SetBoxText(SetupControl::Text2, DecimalText(speed));
}

// Playspeed is only read here: for a stored speed of 0 or less the box shows 50 while the setting
// keeps its value.
void SetupHandlers::InitSlider() {
  const InitialSlider state = InitialSliderState(settings_.Playspeed);
  SetBoxText(SetupControl::Text2, state.boxText);
  if (state.thumbOffset) MoveThumb(*state.thumbOffset);
}

void SetupHandlers::PlaceThumb(double x) {
  form_.SetFocus(SetupControl::Command2);
  const ThumbPlace place = PlaceThumbAt(x);
  MoveThumb(place.thumbOffset);
  SetSpeed(place.speed);
}

void SetupHandlers::TrackPressed(double x) { PlaceThumb(x); }

void SetupHandlers::ThumbDraggedOver(double x, double y) {
  form_.SetFocus(SetupControl::Command2);
  const DragStep step = DragOverTrack(x, y);
  // The step that ends a drag still moves the thumb and stores its speed.
  if (step.endsDrag) form_.EndThumbDrag();
  MoveThumb(step.thumbOffset);
  SetSpeed(step.speed);
}

bool SetupHandlers::ThumbKey(int virtualKey) {
  const auto x = KeyPosition(virtualKey, settings_.Playspeed);
  if (!x) return false;
  PlaceThumb(*x);
  return true;
}

void SetupHandlers::LeaveSpeedBox() {
  const TypedSpeed typed = ReadTypedSpeed(textCopies_[static_cast<std::size_t>(NumberBox::Speed)], settings_.Playspeed);
  switch (typed.outcome) {
    case TypedSpeed::Outcome::Rejected: return Reject(NumberBox::Speed);
    case TypedSpeed::Outcome::Unchanged: return;
    case TypedSpeed::Outcome::Placed: return PlaceThumb(typed.x);
  }
}

}  // namespace orbelune
