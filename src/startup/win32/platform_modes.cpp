#include "startup/platform_modes.h"

namespace orbelune {

// Windows starts a screen saver only with its switches: no mode of its own.
std::optional<int> RunPlatformMode(const Options&, const std::vector<std::string>&) { return std::nullopt; }

}  // namespace orbelune
