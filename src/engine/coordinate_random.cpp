#include "engine/coordinate_random.h"

#include <bit>

namespace orbelune {
namespace {

constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15u;  // 2^64 / the golden ratio, odd

// SplitMix64's finaliser: a bijection that spreads every bit of the input
// over the output.
std::uint64_t Mix(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

}  // namespace

void CoordinateRandom::Reseed(float clockSeconds) {
  key_ = Mix(key_ + kGamma + std::bit_cast<std::uint32_t>(clockSeconds));
}

float CoordinateRandom::NextUniform() {
  ++count_;
  const std::uint64_t draw = Mix(key_ + count_ * kGamma);
  return static_cast<float>(draw >> 40) * 0x1.0p-24f;
}

}  // namespace orbelune
