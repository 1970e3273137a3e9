#pragma once
// One run of the full-screen show, without any toolkit: the whole sequence
// from the load to the close, over the window primitives of a ShowForm. The
// run owns its flags, its show state, the engine's run on the show window and
// the flights over every other monitor; the mouse's memory is the process's.
// A form calls the entry points below from its events.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine_run.h"
#include "hosts/other_monitors.h"
#include "hosts/show_form.h"
#include "hosts/show_state.h"
#include "platform/text_canvas.h"
#include "process/exit_state.h"
#include "settings/settings.h"

namespace orbelune {

class ShowRun {
 public:
  // `verify` is the password dialog, owned by the given window (non-zero:
  // accepted).
  ShowRun(ShowForm& form, const Settings& settings, ExitState& mouse,
          std::function<int(HWND)> verify);
  ~ShowRun();
  ShowRun(const ShowRun&) = delete;
  ShowRun& operator=(const ShowRun&) = delete;

  // The modal show: load, show, then the activation and the frame loop,
  // until the window has closed. False when the show did not start because
  // the screen could not be locked (the user has been told why).
  bool Modal();

  // The form's events.
  void Activated();
  void KeyDown() { AskToClose(); }
  // A close asked for from outside (of any window of the show): as a key.
  void AskToClose();
  void MouseDown() { AskToClose(); }
  // A move to (x, y) on a window of the show whose client area is
  // `width` x `height` pixels.
  void MouseMove(float x, float y, int width, int height);
  void Resized();
  // The window is asked to close: the query-close rule, then the close
  // handler. Whether it closed.
  bool Close();
  // Another program destroyed the window: the form makes it again before the
  // next pass of the frame loop, and a fresh flight covers the lead area.
  // While the password dialog is open the frame loop waits inside it, so the
  // window is made again at once (the dialog stays above it and answers) and
  // the flight follows once the loop goes on. Where the form cannot make its
  // window again, nothing is left to show on and the run ends as it would
  // had that program ended this process; an open password dialog's refusal
  // then comes back to the close that opened it, which ends the run.
  void WindowGone();

  bool Closed() const { return closed_; }
  bool Started() const { return state_.ShowStarted; }
  bool PasswordDialogOpen() const { return state_.PasswordDialogOpen; }
  // The windows over the other monitors, for the form's guard.
  const OtherMonitors& Others() const { return others_; }
  RunFlags& Flags() { return flags_; }
  // The engine of the show window's run, while it has one.
  const Engine* LeadEngine() const { return run_ ? &run_->engine() : nullptr; }

 private:
  bool Load();
  void Activate();
  bool QueryUnload();
  void Unload();
  bool LockCanBeMade();
  void Cover(const std::optional<ShowArea>& lead);
  void BuildRun();
  std::vector<Engine*> FlyingEngines();
  void FlyAnew(const ShowArea& lead);
  bool MakeWindowAgain();
  void FollowGoneWindow();
  ShowArea LeadArea() const;

  ShowForm& form_;
  const Settings& settings_;
  ExitState& mouse_;
  std::function<int(HWND)> verify_;
  RunFlags flags_;
  ShowState state_;
  TextCanvas picName0_;  // hidden; the message is rendered on it
  std::optional<EngineRun> run_;
  OtherMonitors others_;
  int windowsMade_ = 1;  // the show's windows so far, for the frame log
  bool activationDue_ = false;  // the frame loop is to start from the modal loop
  bool windowGone_ = false;     // destroyed, and the form cannot make it again
  bool remakeDue_ = false;      // destroyed: made again, and flown anew, before the next pass
  bool windowRemade_ = false;   // made again already, awaiting its fresh flight
  bool closed_ = false;
};

}  // namespace orbelune
