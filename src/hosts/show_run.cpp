#include "hosts/show_run.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/convert.h"
#include "core/error_trap.h"
#include "core/runtime_error.h"
#include "engine/frame_loop.h"
#include "hosts/close_check.h"
#include "hosts/exit_rules.h"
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

// The screen's size at 0, 0, for a display that names no monitor.
ShowArea ScreenArea() {
  ShowArea area;
  area.monitor = static_cast<std::size_t>(-1);
  ErrorTrap::Silent()([&] {
    area.rect = RECT{0, 0, ToInt16(GetSystemMetrics(SM_CXSCREEN)),
                     ToInt16(GetSystemMetrics(SM_CYSCREEN))};
  });
  return area;
}

// The hidden picture box's design values. The run sets its own font, so a
// design value that cannot be applied is passed over.
void DesignCanvas(TextCanvas& canvas) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { canvas.SetBackColor(0x000000); });
  quietly([&] { canvas.SetForeColor(0xFFFFFF); });
  quietly([&] { canvas.SetFontName("MS Sans Serif"); });
  quietly([&] { canvas.SetFontBold(true); });
  quietly([&] { canvas.SetFontSize(24); });
}

}  // namespace

ShowRun::ShowRun(ShowForm& form, const Settings& settings, ExitState& mouse,
                 std::function<int(HWND)> verify)
    : form_(form),
      settings_(settings),
      mouse_(mouse),
      verify_(std::move(verify)),
      picName0_(form.CanvasPixels(), form.CanvasPixels()),
      others_([this](const ShowArea& area) { return form_.MakeMonitorWindow(area, ++windowsMade_); },
              [this] {
                return FlightShare{settings_, flags_, run_ ? run_->engine().Pictures() : nullptr};
              }) {
  DesignCanvas(picName0_);
}

ShowRun::~ShowRun() = default;

bool ShowRun::Modal() {
  if (!Load()) return false;
  // The other monitors' windows first: this one, shown last, takes the
  // keyboard.
  others_.ShowOthers();
  form_.ShowOnTop();
  activationDue_ = true;
  while (!closed_) {
    if (activationDue_) {
      activationDue_ = false;
      Activate();
    } else {
      WaitForEvents(0.5);
    }
  }
  return true;
}

// Where passwords are the screen saver's to check, the store is read once and
// the screen locked only with a password that can be checked, and only where
// the show can hold keyboard and pointer.
bool ShowRun::LockCanBeMade() {
  ShowState& s = state_;
  if (s.PlatformId == static_cast<std::int32_t>(VER_PLATFORM_WIN32_NT)) return true;
  const ScreenLock lock = PrepareScreenLock(s.PasswordEnabled != 0);
  if (lock.problem) return RefuseToLock(*lock.problem);
  if (lock.required && s.PasswordEnabled == 0) s.PasswordEnabled = 1;
  if (!PasswordsApply(s)) return true;
  if (const auto why = form_.WhyInputCannotBeHeld()) return RefuseToLock(*why);
  return true;
}

bool ShowRun::Load() {
  ShowState& s = state_;
  const ErrorTrap trap{"Show - Load", {kInvalidCall, kOverflow}};
  trap([&] { ReadPasswordEnabled(s); });
  trap([&] { GetPlatformId(s); });
  if (!LockCanBeMade()) return false;
  trap([&] {
    if (PasswordsApply(s)) SetScreenSaverRunning(1);
  });
  trap([&] { form_.SetWaitPointer(); });
  trap([] { YieldToWindowSystem(); });
  // The window covers the primary monitor; every other one gets its own.
  std::optional<ShowArea> lead;
  trap([&] { lead = others_.Lay(form_.Monitors()); });
  trap([&] { Cover(lead); });
  trap([] { YieldToWindowSystem(); });
  mouse_.MoveCount = 0;
  s.ShowStarted = false;
  BuildRun();
  trap([&] { others_.BuildOthers(); });
  trap([] { HideCursorFully(); });
  return true;
}

void ShowRun::Cover(const std::optional<ShowArea>& lead) { form_.Cover(lead ? *lead : ScreenArea()); }

// The engine's run on the show window: the run values, the surface of its
// client area and Make_DCs, reported as the load's.
void ShowRun::BuildRun() {
  const ShowForm::Pixels size = form_.ClientPixels();
  const RunSurface surface{form_.WindowDC(), size.width, size.height, &picName0_, nullptr};
  run_.emplace(settings_, flags_, RunMode::FullScreen, surface,
               ErrorTrap{"Show - Load", {kInvalidCall, kOverflow}});
}

void ShowRun::Activated() {
  if (closed_) return;
  // Activations after the start (the password dialog closing) only repaint;
  // the start itself runs from the modal loop, not inside an event handler.
  if (state_.ShowStarted)
    Activate();
  else
    activationDue_ = true;
}

void ShowRun::Activate() {
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { form_.Repaint(); });
  quietly([] { SetScreenPointer(PointerShape::Default); });
  if (state_.ShowStarted) return;
  if (run_) run_->Place(quietly);
  quietly([&] { others_.PlaceOthers(); });
  state_.ShowStarted = true;
  flags_.StopRequested = false;
  quietly([] { YieldToWindowSystem(); });
  if (!closed_) {
    quietly([&] { form_.SetArrowPointer(); });
    quietly([] { SetScreenPointer(PointerShape::Default); });
  }
  // A protected show never runs without holding keyboard and pointer.
  quietly([] { WaitForScreenSaverGrab(); });
  // A surface too small for any object shows black until the user ends it;
  // one loop drives the flights of every monitor.
  quietly([&] { RunFrameLoop(flags_, FrameLoop{[this] { return FlyingEngines(); }}); });
}

// Before every pass: the monitors followed, then what flies, the show
// window's flight first.
std::vector<Engine*> ShowRun::FlyingEngines() {
  FollowGoneWindow();
  std::vector<Engine*> flying = others_.Follow(
      form_.ChangedMonitors(), [this](const ShowArea& lead) { FlyAnew(lead); });
  if (run_ && run_->Placed() && !closed_) flying.insert(flying.begin(), &run_->engine());
  return flying;
}

// The primary monitor changed during the run (or another one now leads): a
// fresh flight over the new area. Runs between passes, never in a yield of
// the frame loop, so the window's context and the engine can be made anew.
void ShowRun::FlyAnew(const ShowArea& lead) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  run_.reset();
  quietly([&] { form_.Cover(lead); });
  const ShowForm::Pixels size = form_.ClientPixels();
  run_.emplace(settings_, flags_, RunMode::FullScreen,
               RunSurface{form_.WindowDC(), size.width, size.height, &picName0_, nullptr}, quietly);
  if (!flags_.StopRequested) run_->Place(quietly);
}

ShowArea ShowRun::LeadArea() const {
  return others_.Areas().empty() ? ScreenArea() : others_.Areas().front();
}

// The window another program destroyed is made again (unless it already
// was, while the password dialog was open) and flown over anew.
void ShowRun::FollowGoneWindow() {
  if (!remakeDue_ || closed_) return;
  remakeDue_ = false;
  if (MakeWindowAgain()) FlyAnew(LeadArea());
  windowRemade_ = false;
}

bool ShowRun::MakeWindowAgain() {
  if (windowRemade_) return true;
  bool made = false;
  ErrorTrap::Silent()([&] { made = form_.MakeWindowAgain(); });
  if (made) {
    windowRemade_ = true;
    return true;
  }
  remakeDue_ = false;
  windowGone_ = true;
  if (!state_.PasswordDialogOpen) AskToClose();
  return false;
}

void ShowRun::MouseMove(float x, float y, int width, int height) {
  bool ask = false;
  ErrorTrap::Silent()([&] { ask = MouseMoveAsksClose(mouse_, flags_, x, y, width, height); });
  if (ask) AskToClose();
}

// The engine's surface follows the window's client area while it exists.
void ShowRun::Resized() {
  if (!run_ || closed_) return;
  const ShowForm::Pixels size = form_.ClientPixels();
  ErrorTrap::Silent()([&] { run_->engine().SetSurfaceSize(ToInt32(size.width), ToInt32(size.height)); });
}

void ShowRun::AskToClose() {
  if (!closed_) form_.RequestClose();
}

void ShowRun::WindowGone() {
  if (closed_ || windowGone_) return;
  remakeDue_ = true;
  windowRemade_ = false;
  if (state_.PasswordDialogOpen) MakeWindowAgain();
}

bool ShowRun::Close() {
  if (closed_) return true;
  if (!windowGone_ && !QueryUnload() && !windowGone_) return false;
  Unload();
  closed_ = true;
  return true;
}

bool ShowRun::QueryUnload() {
  const HWND owner = form_.Handle();
  return QueryCloseAllows(CloseCheck{state_, flags_, mouse_},
                          [this, owner] { return verify_(owner); });
}

void ShowRun::Unload() {
  const ErrorTrap quietly = ErrorTrap::Silent();
  flags_.StopRequested = true;
  quietly([&] { form_.ClearWindow(); });
  // The engine stays until the run goes: the frame loop may still hold it.
  if (run_) run_->Release();
  quietly([&] { others_.ReleaseOthers(); });
  quietly([&] {
    if (PasswordsApply(state_)) SetScreenSaverRunning(0);
  });
  quietly([] { ShowCursorFully(); });
}

}  // namespace orbelune
