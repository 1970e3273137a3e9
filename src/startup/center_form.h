#pragma once
// Putting a window in the middle of the screen.
#include <cstdint>

class QWidget;

namespace orbelune {

struct TwipOffsets {
  std::int16_t left;
  std::int16_t top;
};

// The centring arithmetic in twips: (screen - window) rounded to 32 bits,
// integer-divided by 2 and held in 16 bits (raising 6 beyond), negatives
// becoming 0.
TwipOffsets CenterOffsets(double screenWidth, double screenHeight, double windowWidth,
                          double windowHeight);

// Moves a top-level window (outer frame) to the centre of its screen unless it
// is minimised or maximised. Raises 6 when an offset overflows 16 bits; the
// window then keeps its place.
void CenterForm(QWidget& window);

// Twips per pixel on the screen of a widget (1440 / logical DPI).
double TwipsPerPixel(const QWidget& widget);

}  // namespace orbelune
