// Where the help file is and what F1 says without one: the same on every
// platform; showing it is the platform's (ShowHelp).
#include <filesystem>

#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/screen_saver_window.h"

namespace orbelune {

std::vector<std::string>& HelpPlaces() {
  static std::vector<std::string> places;
  return places;
}

std::string HelpFile() {
  std::error_code ignored;
  for (const std::string& place : HelpPlaces())
    if (std::filesystem::is_regular_file(place, ignored)) return place;
  return {};
}

std::string MissingHelpMessage() {
  std::string text = "There is no help file. Orbelune looked for it in:\n";
  for (const std::string& place : HelpPlaces()) text += "\n" + place;
#ifdef _WIN32
  return text + "\n\nThe help page comes with the program: put orbelune.hlp beside orbelune.scr.";
#else
  return text + "\n\nThe manual page tells the same: man orbelune";
#endif
}

void HelpKeyPressed() {
  if (ScreenSaverRunning()) return;
  if (!ShowHelp()) MsgBox(MissingHelpMessage(), MB_ICONEXCLAMATION, "Orbelune Help");
}

}  // namespace orbelune
