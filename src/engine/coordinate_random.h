#pragma once
// The uniform generator behind RandomCoordinate, re-seeded from the clock at
// every call without losing its state.
//
// A draw is SplitMix64: the mix of key + n * gamma for the n-th draw. The
// count n only ever goes up; re-seeding mixes the clock into the key and
// leaves the count alone. So draws within one clock tick go on where the
// last ones stopped, and no clock, however coarse or stuck, can bring the
// generator back to a state it had: its draws never fall into a cycle.
#include <cstdint>

namespace orbelune {

class CoordinateRandom {
 public:
  // Mixes the clock seconds into the key.
  void Reseed(float clockSeconds);
  // A uniform single-precision number in [0, 1), from the top 24 bits of a
  // draw (every such number is exact in single precision).
  float NextUniform();

 private:
  std::uint64_t key_ = 0;
  std::uint64_t count_ = 0;
};

}  // namespace orbelune
