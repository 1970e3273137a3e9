#pragma once
// Putting one of our Qt windows in the middle of its screen.
class QWidget;

namespace orbelune {

// Moves a top-level window (outer frame) to the centre of its screen unless it
// is minimised or maximised. Raises 6 when an offset overflows 16 bits; the
// window then keeps its place.
void CenterForm(QWidget& window);

// Twips per pixel on the screen of a widget (1440 / logical DPI).
double TwipsPerPixel(const QWidget& widget);

}  // namespace orbelune
