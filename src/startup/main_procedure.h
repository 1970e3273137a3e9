#pragma once
#include <string>
#include <vector>

#include "startup/options.h"

namespace orbelune {

// The program's one entry procedure: prepares the process, reads the switch,
// runs one mode and returns the process's exit status. `options` are the
// arguments as the process read them once, before the toolkit started.
int Main(const std::vector<std::string>& args, const Options& options);

}  // namespace orbelune
