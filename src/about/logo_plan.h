#pragma once
// The product's logo as a plan that any painter draws: a still of the flight
// itself, copies of the name flying out of the middle towards the viewer
// through a field of stars, on black. Planned for the size it is drawn at, so
// that it is sharp at any size.
#include <cstdint>
#include <vector>

namespace orbelune {

inline constexpr const char* kLogoText = "Orbelune";
inline constexpr const char* kLogoFace = "Arial";  // bold, the show's default face
inline constexpr std::uint32_t kLogoShadowRgb = 0xC0C0C0;  // one pixel right and down
inline constexpr std::uint32_t kLogoTextRgb = 0x3050FF;

// A star's streak, with round ends.
struct LogoStar {
  double x1, y1, x2, y2;
  double width;
  std::uint32_t rgb;  // 0x00RRGGBB
};

// One copy of the name: the middle of its text and its em height in pixels.
struct LogoCopy {
  double centreX, centreY;
  double pixels;
};

struct LogoPlan {
  std::vector<LogoStar> stars;
  std::vector<LogoCopy> copies;  // far ones first: nearer ones pass in front
};

LogoPlan PlanLogo(double width, double height);

}  // namespace orbelune
