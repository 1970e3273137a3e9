#pragma once
// What the full-screen show's run asks of its window: primitives only. Each
// platform's form (a Qt window on Linux, a Win32 window on Windows) builds
// the window and turns its events into calls on the run (ShowRun); the
// sequence of the show is the run's.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/other_monitors.h"
#include "hosts/show_areas.h"
#include "platform/gdi.h"
#include "platform/screen_saver_window.h"
#include "platform/user.h"

namespace orbelune {

class ShowForm {
 public:
  virtual ~ShowForm() = default;
  virtual HWND Handle() const = 0;
  virtual void SetWaitPointer() = 0;
  virtual void SetArrowPointer() = 0;
  // The side of the hidden canvas the message is rendered on: 1500 twips at
  // the window's resolution.
  virtual int CanvasPixels() const = 0;
  // The monitors as they are now, in device pixels.
  virtual std::vector<Monitor> Monitors() = 0;
  // Asked before every pass of the frame loop: the monitors, when they have
  // changed since the last look.
  virtual std::optional<std::vector<Monitor>> ChangedMonitors() = 0;
  // Puts the window over `area` (one of no monitor known: the screen's size
  // at 0, 0), letting its window context go.
  virtual void Cover(const ShowArea& area) = 0;
  // The client area's size in device pixels.
  struct Pixels {
    int width = 0;
    int height = 0;
  };
  virtual Pixels ClientPixels() const = 0;
  // The window's context for the engine, made when first asked for after a
  // Cover, of the client's size.
  virtual HDC WindowDC() = 0;
  // A window with a flight of its own over one more monitor; `number`
  // counts the show's windows (the show window is 1).
  virtual std::unique_ptr<OtherMonitorWindow> MakeMonitorWindow(const ShowArea& area,
                                                                int number) = 0;
  // Shown on top of everything, with the keyboard.
  virtual void ShowOnTop() = 0;
  virtual void Repaint() = 0;
  // Black at once, without pacing: no frame follows.
  virtual void ClearWindow() = 0;
  // Asks the window to close; the window then calls ShowRun::Close.
  virtual void RequestClose() = 0;
  // Another program destroyed the window: a native window of the same kind
  // is made in its place, where the old one was, shown on top with the
  // keyboard and holding all that the old one held (the lock's grab never
  // goes meanwhile). The window's context stays as it is until the next
  // Cover. False where the form cannot make its window again.
  virtual bool MakeWindowAgain() { return false; }
  // Why this window could not hold keyboard and pointer for a protected
  // show, in the user's words; nothing when it can. A form that locks the
  // screen by other means (a Wayland session lock) answers for itself.
  virtual std::optional<std::string> WhyInputCannotBeHeld() {
    return orbelune::WhyInputCannotBeHeld();
  }
};

}  // namespace orbelune
