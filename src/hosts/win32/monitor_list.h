#pragma once
// The monitors of the Windows desktop as the shared show rule takes them:
// their rectangles on the virtual screen, in device pixels.
#include <vector>

#include "hosts/show_areas.h"

namespace orbelune::win32 {

std::vector<Monitor> CurrentMonitors();

}  // namespace orbelune::win32
