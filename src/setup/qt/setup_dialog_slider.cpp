// The warp-speed slider: track, thumb and speed box.
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

#include "core/convert.h"
#include "settings/settings.h"
#include "setup/qt/setup_dialog.h"
#include "setup/qt/setup_widgets.h"
#include "setup/speed_slider.h"

namespace orbelune {
namespace {

// The Windows virtual-key code of a key on the thumb; 0 for keys it ignores.
int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // The keypad flag tells equal digits apart: a 7 gives kVkNumpad0 + 7 from the keypad and
  // kVkDigit0 + 7 from the main row. Plus and minus count only from the keypad.
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return (keypad ? kVkNumpad0 : kVkDigit0) + (key - Qt::Key_0);
  if (keypad && key == Qt::Key_Plus) return kVkAdd;
  if (keypad && key == Qt::Key_Minus) return kVkSubtract;
  if (key == Qt::Key_Left) return kVkLeft;
  if (key == Qt::Key_Right) return kVkRight;
  return 0;
}

}  // namespace

double SetupDialog::TrackLeft() const { return track_->x() * twipsPerPixel_; }

// The offset is in twips from the track's left edge and is kept unrounded; only the widget's
// position is rounded. With the track at 150 twips, an offset of 100 and 15 twips per pixel, the
// thumb goes to pixel 17.
void SetupDialog::MoveThumb(double thumbOffset) {
  thumbOffset_ = thumbOffset;
  const double left = TrackLeft() + thumbOffset;
  thumb_->move(static_cast<int>(std::lround(left / twipsPerPixel_)), thumb_->y());
}

void SetupDialog::InitSlider() {
  const InitialSlider state = InitialSliderState(settings().Playspeed);
  text2_->setText(QString::fromStdString(state.boxText));
  if (state.thumbOffset) MoveThumb(*state.thumbOffset);
}

// Takes twips from the track's left edge. Focus moves first, so whatever the focus change sets off
// is done before the new speed is stored and shown.
void SetupDialog::PlaceThumb(double x) {
  thumb_->setFocus(Qt::OtherFocusReason);
  const ThumbPlace place = PlaceThumbAt(x);
  MoveThumb(place.thumbOffset);
  settings().Playspeed = place.speed;
  text2_->setText(QString::fromStdString(DecimalText(place.speed)));
}

void SetupDialog::OnTrackPressed(QPointF pixels) { PlaceThumb(pixels.x() * twipsPerPixel_); }

void SetupDialog::OnThumbDragged(QPoint global) {
  // Only the track answers a drag; elsewhere the thumb stays where it is.
  const QPoint p = track_->mapFromGlobal(global);
  if (!track_->rect().contains(p)) return;
  thumb_->setFocus(Qt::MouseFocusReason);
  const DragStep step = DragOverTrack(p.x() * twipsPerPixel_, p.y() * twipsPerPixel_);
  // The step that ends the drag still counts: its position and speed are applied below.
  if (step.endsDrag) thumb_->endDrag();
  MoveThumb(step.thumbOffset);
  settings().Playspeed = step.speed;
  text2_->setText(QString::fromStdString(DecimalText(step.speed)));
}

// False makes the thumb ignore the key, so it travels on to the dialog. That also happens to a
// known key for which KeyPosition has no answer.
bool SetupDialog::OnThumbKey(QKeyEvent* event) {
  const int vk = VirtualKeyOf(*event);
  if (vk == 0) return false;
  if (const auto x = KeyPosition(vk, settings().Playspeed)) {
    PlaceThumb(*x);
    return true;
  }
  return false;
}

// A rejected text leaves speed and thumb as they are; Reject only queues the message, and the old
// number is written back after it closes.
void SetupDialog::LeaveSpeedBox() {
  const TypedSpeed typed = ReadTypedSpeed(speedTextCopy_, settings().Playspeed);
  switch (typed.outcome) {
    case TypedSpeed::Outcome::Rejected:
      Reject(NumberBox::Speed, kSpeedRejection);
      break;
    case TypedSpeed::Outcome::Unchanged:
      break;
    case TypedSpeed::Outcome::Placed:
      PlaceThumb(typed.x);
      break;
  }
}

}  // namespace orbelune
