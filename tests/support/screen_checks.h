#pragma once
// What the tests look for in screenshots of the show.
#include <algorithm>
#include <cstdint>

#include "support/show_process.h"
#include "support/x_client.h"

namespace orbelune::test {

// Pixels that differ between two screenshots.
inline int Changed(const Screenshot& a, const Screenshot& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

// Pixels in the default message colour, blue (0x00FF0000 as 0x00BBGGRR),
// smoothed edges included.
inline int BluePixels(const Screenshot& s) {
  int n = 0;
  for (const std::uint32_t p : s.pixels) {
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    n += b > 150 && r < 60 && g < 60;
  }
  return n;
}

inline int NonBlack(const Screenshot& s) {
  int n = 0;
  for (const std::uint32_t p : s.pixels) n += p != 0;
  return n;
}

// The most pixels that changed between two screenshots a tenth of a second
// apart, and the most message-coloured pixels seen, watched until both are
// plenty or `tries` screenshots have been taken.
struct Flight {
  int changed = 0, blue = 0;
  bool Seen() const { return changed >= 100 && blue >= 50; }
};
inline Flight WatchFlight(XClient& screen, int tries) {
  Screenshot before = screen.Capture();
  Flight f{0, BluePixels(before)};
  for (int i = 0; i < tries && !f.Seen(); ++i) {
    SleepSeconds(0.1);
    const Screenshot now = screen.Capture();
    f.changed = std::max(f.changed, Changed(before, now));
    f.blue = std::max(f.blue, BluePixels(now));
    before = now;
  }
  return f;
}

}  // namespace orbelune::test
