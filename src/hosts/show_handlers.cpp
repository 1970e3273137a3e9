#include "hosts/show_handlers.h"

#include <cstdint>

#include "core/error_trap.h"
#include "engine/engine.h"
#include "hosts/close_check.h"
#include "hosts/exit_state.h"
#include "hosts/show_state.h"
#include "platform/password.h"
#include "platform/pointer.h"
#include "platform/screen_saver_window.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {

void SetScreenSaverRunning(unsigned running) {
  std::uint32_t previous = 0;
  SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, running, &previous, 0);
}

}  // namespace

void ShowForm_Load(ShowForm& form) {
  ShowState& s = TheShowState();
  const ErrorTrap trap{"Show - Load", {kInvalidCall, kOverflow}};
  trap([] { ReadPasswordEnabled(); });
  trap([] { GetPlatformId(); });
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

}  // namespace orbelune
