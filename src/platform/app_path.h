#pragma once
#include <string>

namespace orbelune {

// The directory of the running program, links resolved, ending in "/"
// (the root directory is "/", not "//").
std::string ProgramDirectory();

// The same rule for a given program file path.
std::string DirectoryWithSeparator(const std::string& programFile);

}  // namespace orbelune
