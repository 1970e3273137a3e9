#include "startup/main_procedure.h"

#include <cstdlib>

#include "core/error_trap.h"
#include "hosts/daemon_host.h"
#include "hosts/recorder.h"
#include "platform/app_path.h"
#include "platform/help.h"
#include "platform/password.h"
#include "platform/pointer.h"
#include "platform/user.h"
#include "settings/settings_file.h"
#include "setup/frm_setup.h"
#include "startup/command_line.h"
#include "startup/help_places.h"
#include "startup/options.h"
#include "startup/program.h"

namespace orbelune {
namespace {

// "End the program at once": no window is open at these points and no close
// handler has to run.
[[noreturn]] void EndProgram() { std::exit(0); }

void EndIfWindowExists(const char* caption) {
  if (FindWindowA(caption) != 0) EndProgram();
}

}  // namespace

int Main(const std::vector<std::string>& args) {
  Program& p = TheProgram();
  const ErrorTrap trap{"Sub Main", {5, 6, 364}};

  trap([] { SetScreenPointer(PointerShape::Hourglass); });
  trap([&] { p.AppPath = ProgramDirectory(); });
  trap([&] { RegisterHelpFile(HelpFilePlaces(p.AppPath)); });
  SettingsFiles files;
  trap([&] {
    files = SettingsFilesFor(p.AppPath);
    p.SettingsPath = files.save;
  });
  // Even without a settings file the record gets every key's default.
  trap([&] { LoadSettings(p.settings, files.load); });
  p.PreviewMode = false;

  // Modes that X11 screen-saver daemons and the recorder ask for; they own
  // neither input nor the single-instance captions.
  const Options options = ParseOptions(args);
  if (const int status = AnswerWithoutDisplay(options); status >= 0) return status;
  if (options.action == Options::Action::Record) return RunRecorder(args);
  if (options.action == Options::Action::Daemon) return RunDaemonHost(options.window, options.fps);
  if (options.action == Options::Action::Window) return RunWindowHost(options.fps);

  const std::string text = ArgumentText(args);
  const std::string key = SwitchOf(text);
  if (key == "/P") {
    EndIfWindowExists("Orbelune Preview");
    p.PreviewMode = true;
    trap([&] { p.PreviewParent = PreviewHandleOf(text); });
    trap([] { StartShow(); });
    EndProgram();
  } else if (key == "/S") {
    EndIfWindowExists("Orbelune");
    trap([] { StartShow(); });
  } else if (key == "/A") {
    HWND parent = 0;
    trap([&] { parent = PasswordParentOf(text); });
    trap([&] { PwdChangePasswordA("SCRSAVE", parent, 0, 0); });
  } else {
    EndIfWindowExists("Orbelune Setup");
    trap([] { ShowFrmSetupModal(); });
  }
  trap([] { SetScreenPointer(PointerShape::Default); });
  return 0;
}

}  // namespace orbelune
