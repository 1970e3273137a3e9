#pragma once
// The program's help file: an HTML page shown when F1 is pressed in any of the
// program's windows (on Linux in a help window of the program's own, on
// Windows in the user's browser). It is looked for in a list of places,
// the first that holds it wins; when none does, F1 says so plainly.
#include <string>
#include <vector>

namespace orbelune {

void RegisterHelpFile(std::vector<std::string> places);
// The registered places, in order.
std::vector<std::string>& HelpPlaces();
// The first registered place that holds a file; empty when none does.
std::string HelpFile();
// Shows the help file; false when there is none, and while
// a protected show holds the screen (ScreenSaverRunning).
bool ShowHelp();
// What F1 says when there is no help file: the places looked in.
std::string MissingHelpMessage();
// F1 in a window that takes help: nothing while a protected show holds the
// screen, else the help window, or a message box saying where the help file
// was looked for.
void HelpKeyPressed();

}  // namespace orbelune
