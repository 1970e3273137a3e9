#include "about/logo_plan.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <random>

namespace orbelune {
namespace {

// The show's star colours beside plain white ones.
constexpr std::uint32_t kStarColours[] = {0x7D3232, 0x327D32, 0x32327D, 0x7D7D7D, 0xFFFFFF, 0xFFFFFF};

// A copy's direction from the middle, how far out it is (0 middle .. 1 edge)
// and its em height in 81ths of the logo's height.
struct Flight {
  double angle, distance, height;
};
constexpr Flight kFlights[] = {
    {0.0, 0.0, 5}, {4.0, 0.60, 8}, {3.25, 0.85, 7}, {5.7, 0.75, 13}, {1.75, 0.55, 22}};

}  // namespace

LogoPlan PlanLogo(double width, double height) {
  LogoPlan plan;
  const double middleX = width / 2, middleY = height / 2;
  std::mt19937 random(1997);  // the same sky every time
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double reach = std::hypot(width, height) / 2;
  for (int i = 0; i < 110; ++i) {
    const double angle = unit(random) * 2 * std::numbers::pi;
    const double out = std::pow(unit(random), 0.8);
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double x = middleX + dx * out * reach, y = middleY + dy * out * reach;
    const double streak = 0.5 + out * out * 7;  // faster and longer near the edge
    plan.stars.push_back({x, y, x + dx * streak, y + dy * streak, 0.6 + out * 1.6,
                          kStarColours[static_cast<std::size_t>(i) % std::size(kStarColours)]});
  }
  const double scale = height / 81.0;
  for (const Flight& f : kFlights)
    plan.copies.push_back({middleX + std::cos(f.angle) * f.distance * width / 2,
                           middleY + std::sin(f.angle) * f.distance * height / 2,
                           f.height * scale});
  return plan;
}

}  // namespace orbelune
