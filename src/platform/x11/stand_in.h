#pragma once
// A black window right under each of the show's windows, in its place, for
// the moment another program destroys that window: the server then shows the
// stand-in at once, where the desktop would show until the show has made the
// window again (tens of milliseconds through the toolkit), and a compositing
// manager, which draws a window only from the frame after it learns of it,
// has drawn the stand-in long before. Once the window is gone the stand-in
// stands on top, and the stand-in for the window that owns the running
// show's marker takes the marker (a destroyed owner leaves it unowned) under
// a caption of its own, until the show's new window has been seen for a
// moment. Destroyed too, it is made again at once.
#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>

#include "platform/x11/black_cover.h"
#include "platform/x11/guard_plan.h"

namespace orbelune {

class StandIn {
 public:
  // Under `kept`, in its place.
  StandIn(xcb_connection_t* c, xcb_window_t root, const GuardedPlace& kept);

  xcb_window_t id() const { return cover_->id(); }
  // The window it stands under, or stood in for.
  const GuardedPlace& kept() const { return kept_; }
  bool standing() const { return standing_; }
  // The window went: from now on the stand-in is to stay on top.
  void Stand();
  // Whether the show's new window in this place has been viewable for long
  // enough (`viewable` says whether it is now): a compositing manager draws
  // a new window only from its next frames on.
  bool Replaced(bool viewable);
  // Whether nothing has been kept in its place (`placeless` says whether
  // nothing is now) for long enough to be a window the show let go itself.
  bool Abandoned(bool placeless);
  // After another program destroyed the stand-in itself.
  void MakeAgain();

 private:
  void Make();
  void Mark();

  xcb_connection_t* c_;
  xcb_window_t root_;
  GuardedPlace kept_;
  bool standing_ = false;
  std::unique_ptr<BlackCover> cover_;
  std::optional<std::chrono::steady_clock::time_point> viewableSince_, placelessSince_;
};

}  // namespace orbelune
