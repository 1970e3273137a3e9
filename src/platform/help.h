#pragma once
// The program's help file: an HTML page shown in the program's help window when
// F1 is pressed in any of its windows.
#include <string>

namespace orbelune {

void RegisterHelpFile(const std::string& path);
const std::string& HelpFile();
// Opens the help window on the registered file; false when there is none.
bool ShowHelp();

}  // namespace orbelune
