#pragma once
// Keeps the show's windows over every other window, whole and in their
// places, as screen lockers do. Any client of the X server may map a window
// over them (an override-redirect one too, which no window manager stops),
// raise its own, lower, move, resize, reparent or destroy ours, cut ours down
// with a shape or give them a wide border in a colour of its own; each would
// bring the desktop back over a locked screen while the show animates on
// behind it. The keeper watches the stacking of every root window and our
// windows' shapes on a connection of its own, and the moment anything
// changes puts ours back: in their places, children of the root, whole
// rectangles without a border, mapped, above everything else, with the
// program's other windows (the password dialog) above them. A black
// stand-in under each takes its place the moment it is destroyed, until the
// show has made it again. A window that
// another program redirects off the screen (Composite) cannot be given back:
// a black window covers it until the redirection ends.
//
// It asks for every change on its own connection too, so that its requests
// keep their order among themselves whatever the toolkit's thread is doing.
#include <xcb/xcb.h>

#include <memory>
#include <vector>

#include "platform/x11/guard_plan.h"
#include "platform/x11/id_range.h"

namespace orbelune {

class BlackCover;
class FloodWatch;
class RedirectCheck;
class StandIn;

class StackKeeper {
 public:
  // `c` is the keeper's own connection; `program` the range of the
  // toolkit's connection, whose windows are all the program's.
  StackKeeper(xcb_connection_t* c, xcb_window_t root, IdRange program);
  ~StackKeeper();
  StackKeeper(const StackKeeper&) = delete;
  StackKeeper& operator=(const StackKeeper&) = delete;

  // The windows to keep from now on.
  void Take(GuardPlan plan);
  // One event read on the connection, then, after a batch, Act puts back
  // what they changed.
  void Read(const xcb_generic_event_t* event);
  void Act();
  // Everything back in place now, asked or not.
  void Restore();
  // Once a frame: what no event reports (redirection), and the covers and
  // stand-ins that are no longer needed.
  void Look();

 private:
  bool Ours(xcb_window_t w) const;
  const GuardedPlace* Kept(xcb_window_t w) const;
  bool Cover(xcb_window_t w) const;
  bool Stacking(const xcb_generic_event_t* event) const;
  void Destroyed(xcb_window_t w);
  void MappedOrGone(const xcb_generic_event_t* event);
  void FollowRedirection();
  void StandUnderEach();
  void EndStandIns();
  bool InPlace();
  bool StackedWell(xcb_window_t root);
  void Raise();
  void TuckStandIns();
  void RaiseCoversAndAbove();
  void PaintBlackFirst(xcb_window_t window);
  std::vector<xcb_window_t> Above() const;

  xcb_connection_t* c_;
  xcb_window_t root_;
  IdRange program_, own_;
  std::unique_ptr<FloodWatch> flood_;
  std::vector<xcb_window_t> roots_;
  GuardPlan plan_;
  std::vector<xcb_window_t> shapesWatched_;
  std::vector<xcb_window_t> dialogsSeen_;  // the program's windows mapped since the plan
  struct Covered {
    xcb_window_t kept;
    std::unique_ptr<BlackCover> cover;
  };
  std::vector<Covered> covers_;
  std::vector<std::unique_ptr<StandIn>> standIns_;
  std::unique_ptr<RedirectCheck> redirect_;
  bool rose_ = false, oursChanged_ = false;
};

}  // namespace orbelune
