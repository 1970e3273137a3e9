#pragma once
// Where a window goes to sit in the middle of its screen, worked out in twips
// as every form places its windows.
#include <cstdint>

namespace orbelune {

struct TwipOffsets {
  std::int16_t left;
  std::int16_t top;
};

// (screen - window) rounded to 32 bits, integer-divided by 2 and held in 16
// bits (raising 6 beyond), negatives becoming 0.
TwipOffsets CenterOffsets(double screenWidth, double screenHeight, double windowWidth,
                          double windowHeight);

}  // namespace orbelune
