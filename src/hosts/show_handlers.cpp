#include "hosts/show_handlers.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/error_trap.h"
#include "engine/engine.h"
#include "hosts/close_check.h"
#include "hosts/exit_state.h"
#include "hosts/show_state.h"
#include "platform/message_box.h"
#include "platform/password.h"
#include "platform/pointer.h"
#include "platform/screen_saver_window.h"
#include "platform/toolkit.h"
#include "process/program.h"

namespace orbelune {
namespace {

void SetScreenSaverRunning(unsigned running) {
  std::uint32_t previous = 0;
  SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, running, &previous, 0);
}

// Says why the screen cannot be locked, on standard error and in a box that
// waits on the desktop (where anyone may answer it), and refuses the show: a
// show that could not be ended would lock the user out, and one that ended
// on any key would look locked to a user who walked away.
bool RefuseToLock(const std::string& why) {
  const std::string text = "Orbelune cannot lock the screen, so the show did not start. " + why;
  std::fprintf(stderr, "orbelune: %s\n", text.c_str());
  std::fflush(stderr);
  if (SomeoneCanAnswerBoxes()) MsgBox(text, MB_ICONEXCLAMATION, kProgramTitle);
  return false;
}

// Where passwords are the screen saver's to check, the store is read once and
// the screen locked only with a password that can be checked, and only where
// the show can hold keyboard and pointer.
bool LockCanBeMade(ShowState& s, ShowForm& form) {
  if (s.PlatformId == static_cast<std::int32_t>(VER_PLATFORM_WIN32_NT)) return true;
  const ScreenLock lock = PrepareScreenLock(s.PasswordEnabled != 0);
  if (lock.problem) return RefuseToLock(*lock.problem);
  if (lock.required && s.PasswordEnabled == 0) s.PasswordEnabled = 1;
  if (!PasswordsApply(s)) return true;
  if (const auto why = form.WhyInputCannotBeHeld()) return RefuseToLock(*why);
  return true;
}

}  // namespace

bool ShowForm_Load(ShowForm& form) {
  ShowState& s = TheShowState();
  const ErrorTrap trap{"Show - Load", {kInvalidCall, kOverflow}};
  s.LockRefused = false;
  trap([] { ReadPasswordEnabled(); });
  trap([] { GetPlatformId(); });
  s.LockRefused = !LockCanBeMade(s, form);
  if (s.LockRefused) return false;
  trap([&] {
    if (PasswordsApply(s)) SetScreenSaverRunning(1);
  });
  trap([&] { form.SetWaitPointer(); });
  trap([] { YieldToWindowSystem(); });
  trap([] { TheEngine().PrepareRun(RunMode::FullScreen); });
  // The window covers the primary monitor; every other one gets its own.
  trap([&] { form.CoverScreen(); });
  trap([] { YieldToWindowSystem(); });
  trap([&] {
    TheExitState().MoveCount = 0;
    s.ShowStarted = false;
  });
  trap([&] { form.MakeSurfaces(); });
  trap([&] { form.BuildOthers(); });
  trap([] { HideCursorFully(); });
  return true;
}

void ShowForm_Activate(ShowForm& form) {
  ShowState& s = TheShowState();
  Engine& engine = TheEngine();
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { form.Repaint(); });
  quietly([] { SetScreenPointer(PointerShape::Default); });
  if (s.ShowStarted) return;
  const bool placeable = Engine::CanPlaceOn(engine.SurfaceWidth, engine.SurfaceHeight);
  quietly([&] {
    if (placeable) engine.PlaceAllObjects();
  });
  quietly([&] { form.PlaceOthers(placeable); });
  s.ShowStarted = true;
  TheRunFlags().StopRequested = false;
  quietly([] { YieldToWindowSystem(); });
  if (!form.Closed()) {
    quietly([&] { form.SetArrowPointer(); });
    quietly([] { SetScreenPointer(PointerShape::Default); });
  }
  // A protected show never runs without holding keyboard and pointer.
  quietly([] { WaitForScreenSaverGrab(); });
  // A surface too small for any object shows black until the user ends it;
  // one loop drives the flights of every monitor.
  quietly([&] { engine.RunFrameLoopOver([&form] { return form.FlyingEngines(); }); });
}

bool ShowForm_QueryUnload(const ShowForm& form) {
  const HWND owner = form.Handle();
  return QueryCloseAllows([owner] { return VerifyScreenSavePwd(owner); });
}

void ShowForm_Unload(ShowForm& form) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  TheRunFlags().StopRequested = true;
  quietly([&] { form.ClearWindow(); });
  quietly([] { TheEngine().ReleaseSurfaces(); });
  quietly([&] { form.ReleaseOthers(); });
  quietly([] {
    if (PasswordsApply(TheShowState())) SetScreenSaverRunning(0);
  });
  quietly([] { ShowCursorFully(); });
}

bool ShowForm_FlyAnew(ShowForm& form, const std::function<void()>& cover) {
  Engine& engine = TheEngine();
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { engine.ReleaseSurfaces(); });
  quietly([&] { cover(); });
  quietly([&] { engine.PrepareRun(RunMode::FullScreen); });
  quietly([&] { form.MakeSurfaces(); });
  if (TheRunFlags().StopRequested) return false;
  const bool flies = Engine::CanPlaceOn(engine.SurfaceWidth, engine.SurfaceHeight);
  quietly([&] {
    if (flies) engine.PlaceAllObjects();
  });
  return flies;
}

}  // namespace orbelune
