#pragma once
// The arithmetic of one flight step, with the number widths the rules give.
// Every function raises what its conversions raise (6 for overflow, 11 for a
// division by zero), so that a caller's trap skips just that statement.
#include <cstdint>

namespace orbelune::motion {

// c = (110 - Playspeed) \ 2: the slowness of the flight, 54 .. 5.
std::int16_t Slowness(std::int16_t playspeed);
// b = 1 + SpeedLevel / 50: how fast images and stars grow.
float Growth(std::int16_t speedLevel);

// Depth + Depth / c + 0.25.
float NextDepth(float depth, std::int16_t c);
// The coordinate after one step: position + f + d / c / c, where f is
// step * h away from the centre and d the distance from it.
std::int32_t NextCoordinate(std::int32_t position, std::int32_t step, std::int32_t centre,
                            float h, std::int16_t c);

// The strip size of a text image: whole depth * b, kept within 1 .. 36.
std::int16_t ImageSize(float depth, float b);
// The diameter of a star: (depth * b + 1) \ 10 + 3.
std::int16_t StarDiameter(float depth, float b);

// The step ratio a / b of a new object, rounded to a whole number.
std::int32_t StepRatio(float a, float b);

// The warp ramp: doubles the factor while it is below the limit.
float RampedWarp(float warp, float limit);

}  // namespace orbelune::motion
