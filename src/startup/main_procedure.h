#pragma once
#include <string>
#include <vector>

namespace orbelune {

// The program's one entry procedure: prepares the process, reads the switch,
// runs one mode and returns the process's exit status.
int Main(const std::vector<std::string>& args);

// Starts one animation run, full screen or in the preview, and returns when its
// window has closed. Every failing statement is skipped.
void StartShow();

}  // namespace orbelune
