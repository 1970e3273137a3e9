// The process: the toolkit, then Main.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "platform/display.h"
#include "startup/command_line.h"
#include "startup/main_procedure.h"
#include "startup/report_error.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (orbelune::IsRecordRequest(args)) {
    // The recorder needs no display at all.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else if (!std::getenv("QT_QPA_PLATFORM") && !orbelune::DisplayAvailable()) {
    std::fprintf(stderr,
                 "Orbelune needs an X11 display: run it in a desktop session (or under Xvfb), "
                 "or record a show without one with: orbelune --record show.webp\n");
    return 1;
  }
  QApplication app(argc, argv);
  // Lower case: Qt names a hidden leader window after the application, and
  // "Orbelune" is the show window's caption that start-up looks for.
  QApplication::setApplicationName("orbelune");
  QApplication::setQuitOnLastWindowClosed(false);
  orbelune::SetErrorReporter(&orbelune::ReportError);
  return orbelune::Main(args);
}
