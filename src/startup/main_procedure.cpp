#include "startup/main_procedure.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/error_trap.h"
#include "core/runtime_error.h"
#include "hosts/session_lock_note.h"
#include "hosts/show_state.h"
#include "hosts/start_show.h"
#include "platform/app_path.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/password.h"
#include "platform/pointer.h"
#include "platform/running_show.h"
#include "platform/user.h"
#include "process/program.h"
#include "settings/settings_file.h"
#include "setup/frm_setup.h"
#include "startup/command_line.h"
#include "startup/help_places.h"
#include "startup/platform_modes.h"

namespace orbelune {
namespace {

// "End the program at once": no window is open at these points and no close
// handler has to run.
[[noreturn]] void EndProgram() { std::exit(0); }

void EndIfWindowExists(const char* caption) {
  if (FindWindowA(caption) != 0) EndProgram();
}

// /a: a system of the NT family (platform id 2) has no screen-saver password
// and no password-change service; it asks for the logon password itself. The
// user is told so instead of being shown a missing-service error, in a box
// that belongs to the window that asked (the system's settings), as its own
// dialog would.
void ChangeScreenSaverPassword(HWND parent) {
  ShowState show;
  GetPlatformId(show);
  if (show.PlatformId == static_cast<std::int32_t>(VER_PLATFORM_WIN32_NT)) {
    MsgBox("This system protects a screen saver with your logon password: it asks for it when "
           "the screen saver ends if the screen saver's \"On resume\" setting is on. Change "
           "that password in the system's own settings.",
           MB_OK, kProgramTitle, parent);
    return;
  }
  // Before the dialog: whether the password will lock this session at all.
  if (const auto note = SessionLockNote()) std::fprintf(stderr, "orbelune: %s\n", note->c_str());
  PwdChangePasswordA("SCRSAVE", parent, 0, 0);
}

}  // namespace

int Main(const std::vector<std::string>& args, const Options& options) {
  Program& p = TheProgram();
  const ErrorTrap trap{"Sub Main", {kInvalidCall, kOverflow, kObjectUnloaded}};

  trap([] { SetScreenPointer(PointerShape::Hourglass); });
  trap([&] { p.AppPath = ProgramDirectory(); });
  trap([&] { RegisterHelpFile(HelpFilePlaces(p.AppPath)); });
  SettingsFiles files;
  trap([&] {
    files = SettingsFilesFor(p.AppPath);
    p.SettingsPath = files.save;
  });
  // Even without a settings file the record gets every key's default.
  std::optional<std::string> settingsProblem;
  trap([&] { settingsProblem = LoadSettings(p.settings, files.load); });
  // Said on standard error in every mode; a box only over the settings
  // dialog, since one before a show would hold the screen's lock back.
  if (settingsProblem) std::fprintf(stderr, "orbelune: %s\n", settingsProblem->c_str());
  // The display mode's options for the settings count for this run only.
  for (const SettingOverride& setting : options.settings)
    trap([&] { OverrideSetting(p.settings, setting.key, setting.text); });
  p.PreviewMode = false;

  if (const auto status = RunPlatformMode(options, args)) return *status;

  const std::string text = ArgumentText(args);
  const std::string key = SwitchOf(text);
  int status = 0;
  if (key == "/P") {
    EndIfWindowExists("Orbelune Preview");
    p.PreviewMode = true;
    trap([&] { p.PreviewParent = PreviewHandleOf(text); });
    trap([] { StartShow(); });
    EndProgram();
  } else if (key == "/S") {
    // Known by what only a show of ours sets, not by its caption.
    if (ShowAlreadyRunning()) EndProgram();
    p.ShowMode = true;
    bool started = true;
    trap([&] { started = StartShow(); });
    // The screen-saver machinery learns that the screen was not locked.
    if (!started) status = 1;
  } else if (key == "/A") {
    HWND parent = 0;
    trap([&] { parent = PasswordParentOf(text); });
    trap([&] { ChangeScreenSaverPassword(parent); });
  } else {
    // Settings... again while the dialog is open brings it forward.
    if (const HWND open = FindWindowA("Orbelune Setup"); open != 0) {
      SetForegroundWindow(open);
      EndProgram();
    }
    HWND owner = 0;
    trap([&] { owner = SettingsOwnerOf(text); });
    if (settingsProblem) trap([&] { MsgBox(*settingsProblem, MB_ICONEXCLAMATION, kProgramTitle); });
    trap([&] { ShowFrmSetupModal(owner); });
  }
  trap([] { SetScreenPointer(PointerShape::Default); });
  return status;
}

}  // namespace orbelune
