#pragma once
// Keeps the show's windows over every other window, whole and in their
// places, as screen lockers do. Any client of the X server may map a window
// over them (an override-redirect one too, which no window manager stops),
// raise its own, lower, move, resize or reparent ours, cut ours down with a
// shape or give them a wide border in a colour of its own; each would
// bring the desktop back over a locked screen while the show animates on
// behind it. A connection of the guard's own watches the stacking of every
// root window and our windows' places, and the moment anything changes, in
// the next yield, puts ours back: in their places, children of the root,
// whole rectangles without a border, mapped, above everything else, with the
// program's other windows (the password dialog) above them. A window that
// another program redirects off the screen (Composite) cannot be given back:
// a black window covers it until the redirection ends.
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orbelune {

struct KeptWindow {
  QWidget* widget = nullptr;
  QRect place;  // where it belongs, in the toolkit's units
};

class StackGuard {
 public:
  using KeptWindows = std::function<std::vector<KeptWindow>()>;
  // Asks `kept` afresh each time, so windows that come and go (monitors) and
  // places that change (the show's own moves) are followed.
  explicit StackGuard(KeptWindows kept);
  ~StackGuard();
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;

  // Puts the windows back now if anything is out of place.
  void Restore();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelune
