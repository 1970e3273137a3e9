#pragma once
// Window handles under the name the program's procedures use: X11 window ids
// on Linux, which fit in 32 bits, and the system's handles folded into 32
// bits on Windows; 0 names no window.
#include <cstdint>

namespace orbelune {

using HWND = std::uint32_t;

}  // namespace orbelune
