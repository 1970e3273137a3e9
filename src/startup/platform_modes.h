#pragma once
// Modes that only one platform has, asked for before the screen-saver
// switches are read: on Linux the X11 screen-saver daemon's display mode and
// the recorder. They own neither input nor the single-instance captions.
#include <optional>
#include <string>
#include <vector>

#include "startup/options.h"

namespace orbelune {

// The process's exit status when `args` asked for such a mode (which has then
// run), nothing otherwise.
std::optional<int> RunPlatformMode(const Options& options, const std::vector<std::string>& args);

}  // namespace orbelune
