// The process: the toolkit, then Main.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "platform/display.h"
#include "platform/posix/standard_streams.h"
#include "platform/session_bus.h"
#include "process/report_error.h"
#include "startup/add_to_xscreensaver.h"
#include "startup/main_procedure.h"
#include "startup/options.h"

namespace {

QtMessageHandler gToolkitMessages = nullptr;

// Started outside a login session (as root through su or sudo, from cron),
// the toolkit warns on every start that XDG_RUNTIME_DIR is not set, and goes
// on with a folder of its own; nothing of Orbelune needs that folder.
void DropRuntimeDirWarning(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
    return;
  gToolkitMessages(type, context, message);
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
  } else if (!std::getenv("QT_QPA_PLATFORM") && !orbelune::DisplayAvailable()) {
    std::fprintf(stderr,
                 "Orbelune needs an X11 display: run it in a desktop session (or under Xvfb), "
                 "or record a show without one with: orbelune --record show.webp\n");
    return 1;
  }
  orbelune::GoWithoutSessionBusWhenThereIsNone();
  gToolkitMessages = qInstallMessageHandler(&DropRuntimeDirWarning);
  QApplication app(argc, argv);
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
