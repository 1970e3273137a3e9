#pragma once
// A rectangle in pixels, as the window and drawing services take it: left and
// top inside, right and bottom just outside.
#include <cstdint>

namespace orbelune {

struct RECT {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace orbelune
