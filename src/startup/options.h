#pragma once
// The options of a display mode of an X11 screen-saver daemon, and the
// program's own (--help, --version, --record). A command line that starts with
// an option is read here; one that starts with a Windows switch (/s, /p ID,
// /a ID, /c) or a plain word, or an empty one, keeps its Windows meaning.
#include <string>
#include <vector>

#include "platform/user.h"
#include "startup/setting_options.h"

namespace orbelune {

struct Options {
  enum class Action {
    Windows,  // no option: the Windows switches decide
    Help,     // print the usage to standard output, status 0
    Version,  // print the version, status 0
    Error,    // print `error` and the usage to standard error, status 1
    Daemon,   // draw into `window`, a window of the daemon's
    Window,   // draw into a window of our own
    Record,   // the recorder reads the rest
    AddToXScreenSaver,  // add the mode to the user's ~/.xscreensaver
  };
  Action action = Action::Windows;
  HWND window = 0;     // Daemon: 0 is the root window (--root without the daemon)
  bool fps = false;    // draw the frame rate in a corner
  std::vector<SettingOverride> settings;  // for this run only, in the order given
  std::string display;                    // --display: the X display to use
  bool usage = true;   // an Error is followed by the usage
  std::string error;
};

Options ParseOptions(const std::vector<std::string>& args);

// What --help prints, and the version line of --version.
std::string UsageText();
std::string VersionText();

// An X11 window id written in decimal or as 0x hex, nothing else around it,
// within 32 bits; 0 when it is neither.
HWND ParseWindowId(const std::string& text);

// Answers the options that need no display (help, version, mistakes) on the
// standard streams; returns the exit status, or -1 when the program goes on.
int AnswerWithoutDisplay(const Options& options);

}  // namespace orbelune
