// The process: the toolkit, then Main.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "platform/linux/display.h"
#include "platform/posix/standard_streams.h"
#include "platform/qt/fonts_in_advance.h"
#include "platform/linux/session_bus.h"
#include "platform/linux/session_displays.h"
#include "platform/qt/toolkit_messages.h"
#include "platform/toolkit_platform.h"
#include "process/report_error.h"
#include "startup/add_to_xscreensaver.h"
#include "startup/command_line.h"
#include "startup/main_procedure.h"
#include "startup/options.h"

namespace {

// The toolkit's platform for a run on a display; the exit status when there
// is none to run on, -1 when the run goes on.
int ChooseToolkitPlatform(const orbelune::Options& options, const std::vector<std::string>& args) {
  // What draws into a window named by its X11 id: the daemon's modes and /p ID.
  const bool needsX11 = options.action == orbelune::Options::Action::Daemon ||
                        orbelune::SwitchOf(orbelune::ArgumentText(args)) == "/P";
  const orbelune::PlatformChoice choice =
      orbelune::ChoosePlatform(orbelune::ReadSessionDisplays(), needsX11);
  if (!choice.refusal.empty()) {
    std::fprintf(stderr, "orbelune: %s\n", choice.refusal.c_str());
    return 1;
  }
  if (!choice.note.empty()) std::fprintf(stderr, "orbelune: %s\n", choice.note.c_str());
  if (!choice.platform.empty()) ::setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything opens a file or writes an error.
  orbelune::GuardStandardStreams();
  std::vector<std::string> args(argv + 1, argv + argc);
  // --help, --version and mistakes are answered without a display.
  const orbelune::Options options = orbelune::ParseOptions(args);
  if (const int status = orbelune::AnswerWithoutDisplay(options); status >= 0) return status;
  if (options.action == orbelune::Options::Action::AddToXScreenSaver)
    return orbelune::AddToXScreenSaver();
  // The X toolkit's --display: the same as $DISPLAY, for the toolkit and for us.
  if (!options.display.empty()) ::setenv("DISPLAY", options.display.c_str(), 1);
  if (options.action == orbelune::Options::Action::Record) {
    // The recorder needs no display at all.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else if (const int status = ChooseToolkitPlatform(options, args); status >= 0) {
    return status;
  }
  // Every mode draws text soon; its fonts load meanwhile.
  const orbelune::FontsInAdvance fonts;
  orbelune::GoWithoutSessionBusWhenThereIsNone();
  orbelune::HandleToolkitMessages();
  QApplication app(argc, argv);
  // Our window services look for windows where the toolkit makes them.
  if (QGuiApplication::platformName() != "xcb") orbelune::LeaveX11Alone();
  if (QGuiApplication::platformName().startsWith("wayland")) orbelune::HandleWaylandLibraryMessages();
  // Lower case: Qt names a hidden leader window after the application, and
  // "Orbelune" is the show window's caption that start-up looks for.
  QApplication::setApplicationName("orbelune");
  QApplication::setQuitOnLastWindowClosed(false);
  // Without a display nobody could close a message box: the recorder's errors
  // go to the error output from the start.
  const bool recording = options.action == orbelune::Options::Action::Record;
  orbelune::SetErrorReporter(recording ? &orbelune::PrintError : &orbelune::ReportError);
  return orbelune::Main(args, options);
}
