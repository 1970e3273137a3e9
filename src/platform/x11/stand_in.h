#pragma once
// A black window where another program destroyed one of the show's windows,
// made the moment the guard hears of it, until the show has made that window
// again and the server shows it: remaking a window through the toolkit takes
// tens of milliseconds, in which the desktop would show. The stand-in for the
// window that owns the running show's marker takes the marker meanwhile (a
// destroyed owner leaves it unowned) under a caption of its own. Destroyed
// too, it is made again at once.
#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>

#include "platform/x11/black_cover.h"
#include "platform/x11/guard_plan.h"

namespace orbelune {

class StandIn {
 public:
  // `gone` is the place of the window that was destroyed.
  StandIn(xcb_connection_t* c, xcb_window_t root, const GuardedPlace& gone);

  xcb_window_t id() const { return cover_->id(); }
  const GuardedPlace& gone() const { return gone_; }
  // Whether the show's new window in this place has been viewable for long
  // enough (`viewable` says whether it is now): a compositing manager draws
  // a new window only from its next frames on, and the desktop would show
  // through in between.
  bool Replaced(bool viewable);
  // After another program destroyed the stand-in itself.
  void MakeAgain();

 private:
  void Make();

  xcb_connection_t* c_;
  xcb_window_t root_;
  GuardedPlace gone_;
  std::unique_ptr<BlackCover> cover_;
  std::optional<std::chrono::steady_clock::time_point> viewableSince_;
};

}  // namespace orbelune
