#pragma once
// The values that start-up sets once for the whole process.
#include <cstdint>
#include <string>

#include "platform/window_handle.h"
#include "process/exit_state.h"
#include "settings/settings.h"

namespace orbelune {

inline constexpr const char* kProgramTitle = "SCRNSAVE:Orbelune 32";

struct Program {
  std::string AppPath;        // the program's directory, ending in the separator
  std::string SettingsPath;   // where the settings are saved (see SettingsFilesFor)
  bool PreviewMode = false;   // the process runs the /P preview
  bool ShowMode = false;      // the process runs the /S show (not the settings dialog's Preview)
  HWND PreviewParent = 0;     // the window named after /P
  bool AboutFromSetup = false;
  Settings settings;
  ExitState mouse;  // the full-screen show's, over every run of the process
};

Program& TheProgram();

}  // namespace orbelune
