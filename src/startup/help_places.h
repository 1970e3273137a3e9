#pragma once
// Where the help file is looked for: beside the program (a build folder, a
// portable copy), then in the installed data folder, found from the program's
// folder so that an installation under any prefix finds its own, and last in
// the data folder this build was configured for.
#include <string>
#include <vector>

namespace orbelune {

std::vector<std::string> HelpFilePlaces(const std::string& appPath);

}  // namespace orbelune
