#pragma once
// The full-screen show window's handlers without any toolkit. Each platform's
// form (a Qt window on Linux, a Win32 window on Windows) owns the window and
// calls these from its events; they hold the order of the show's statements.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_saver_window.h"
#include "platform/user.h"

namespace orbelune {

class Engine;

// What the handlers ask of the window itself.
class ShowForm {
 public:
  virtual ~ShowForm() = default;
  virtual HWND Handle() const = 0;
  virtual void SetWaitPointer() = 0;
  virtual void SetArrowPointer() = 0;
  // Puts the window over the primary monitor (and lays out the others where
  // the form covers them too); the engine's surface follows its client area.
  virtual void CoverScreen() = 0;
  // Make_DCs for the window's context and its hidden text canvas.
  virtual void MakeSurfaces() = 0;
  // The other monitors' windows, where the form has any: their surfaces, their
  // objects' places (the show window's own flight flies when `leadFlies`), and
  // their release.
  virtual void BuildOthers() = 0;
  virtual void PlaceOthers(bool leadFlies) = 0;
  virtual void ReleaseOthers() = 0;
  // Before every pass of the frame loop: the engines that fly, the show
  // window's first (its frames then pace the pass).
  virtual std::vector<Engine*> FlyingEngines() = 0;
  virtual void Repaint() = 0;
  // Black at once, without pacing: no frame follows.
  virtual void ClearWindow() = 0;
  virtual bool Closed() const = 0;
  // Why this window could not hold keyboard and pointer for a protected
  // show, in the user's words; nothing when it can. A form that locks the
  // screen by other means (a Wayland session lock) answers for itself.
  virtual std::optional<std::string> WhyInputCannotBeHeld() {
    return orbelune::WhyInputCannotBeHeld();
  }
};

// False when the show must not start: passwords are on (or the store cannot
// tell) and the password could not be checked. The user has been told why.
bool ShowForm_Load(ShowForm& form);
// Repaints; the first time also places the objects and runs the frame loop.
void ShowForm_Activate(ShowForm& form);
// The query-close rule: false cancels the close (a refused password).
bool ShowForm_QueryUnload(const ShowForm& form);
void ShowForm_Unload(ShowForm& form);
// The primary monitor changed during the run (or another one now leads): a
// fresh flight over the new area, between two passes of the frame loop. The
// engine's surfaces are released, `cover` moves the window over the new area
// (and lets its window context go), and the run starts anew there. Whether
// the show window flies now.
bool ShowForm_FlyAnew(ShowForm& form, const std::function<void()>& cover);

}  // namespace orbelune
