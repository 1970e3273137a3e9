#pragma once
// Filling a run of pixels with one value. A plain loop stores one pixel at a
// time (the compiler does not widen it at the optimisation level we build
// with); sixteen bytes a store fills a whole frame several times faster.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orbelune::soft {

inline void FillPixels(std::uint32_t* to, std::size_t count, std::uint32_t pixel) {
  typedef std::uint32_t Quad __attribute__((vector_size(16)));
  const Quad four = {pixel, pixel, pixel, pixel};
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    std::memcpy(to + i, &four, sizeof four);
    std::memcpy(to + i + 4, &four, sizeof four);
    std::memcpy(to + i + 8, &four, sizeof four);
    std::memcpy(to + i + 12, &four, sizeof four);
  }
  for (; i + 4 <= count; i += 4) std::memcpy(to + i, &four, sizeof four);
  for (; i < count; ++i) to[i] = pixel;
}

}  // namespace orbelune::soft
