#pragma once
// The values that start-up sets once for the whole process.
#include <cstdint>
#include <string>

#include "platform/user.h"
#include "settings/settings.h"

namespace orbelune {

inline constexpr const char* kProgramTitle = "SCRNSAVE:Orbelune 32";

struct Program {
  std::string AppPath;        // the program's directory, ending in the separator
  std::string SettingsPath;   // where the settings are saved (see SettingsFilesFor)
  bool PreviewMode = false;   // the process runs the /P preview
  HWND PreviewParent = 0;     // the window named after /P
  bool AboutFromSetup = false;
  Settings settings;
};

Program& TheProgram();

}  // namespace orbelune
