#pragma once
// The show's cover of every output, in the strongest form the compositor
// offers:
// - SessionLock: ext_session_lock_v1. While locked the compositor shows only
//   our surfaces and gives only them input; should the program die, the
//   session stays locked.
// - Overlay with the input inhibitor (zwlr_input_inhibit_manager_v1, as
//   sway 1.7 offers it): layer-shell overlays over everything, and no other
//   client gets input while the inhibitor lives (it goes with the program).
// - Overlay alone: for a show that locks nothing.
// - Fullscreen: for a show that locks nothing where there is no layer shell,
//   a full-screen toplevel of the desktop's shell (xdg-shell) on each output.
// One surface an output; outputs that come during the show are covered as
// they come, and their surfaces go with them.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/wayland/cover_surface.h"

struct ext_session_lock_v1;
struct zwlr_input_inhibitor_v1;

namespace orbelune {

class WaylandClient;
struct WaylandGlobals;

enum class CoverKind { SessionLock, InhibitedOverlay, Overlay, Fullscreen, None };

// What the compositor's globals allow: for a show that locks the screen
// (`locking`), a session lock or an inhibited overlay, else nothing; for one
// that does not, an overlay, else a full-screen toplevel.
CoverKind CoverOffered(const WaylandGlobals& globals, bool locking);

// How the kind is named to the user.
const char* CoverName(CoverKind kind);

class ScreenCover {
 public:
  ScreenCover(WaylandClient& client, CoverKind kind, EventWait wait);
  ~ScreenCover();  // unlocks (when locked) and takes every surface away
  ScreenCover(const ScreenCover&) = delete;
  ScreenCover& operator=(const ScreenCover&) = delete;

  // Covers every output and waits until each shows its first buffer and,
  // for a session lock, until the compositor says the session is locked.
  // Empty when covered; otherwise why not, in words.
  std::optional<std::string> Start(double seconds);
  CoverKind kind() const { return kind_; }
  // The compositor ended our lock (another locker holds the session).
  bool Finished() const { return finished_; }
  bool Locked() const { return locked_; }
  // The desktop asked one of our toplevels to close.
  bool CloseAsked() const;
  // The surfaces, the first output's first; those of outputs that went are
  // Closed() until the next Refresh.
  const std::vector<std::unique_ptr<CoverSurface>>& surfaces() const { return surfaces_; }
  // Ends the lock: the session is unlocked and the surfaces go.
  void Unlock();
  // Surfaces the compositor closed (an output turned off keeps its global
  // but loses its overlays) go, and every output without one is covered
  // again, at most once a second: a turned-off output closes the new one.
  void Refresh();

  // The protocol's events.
  void LockedNow() { locked_ = true; }
  void FinishedNow() { finished_ = true; }

 private:
  void AddSurface(std::uint32_t name);
  void RemoveSurface(std::uint32_t name);
  bool AllShown() const;

  WaylandClient& client_;
  CoverKind kind_;
  EventWait wait_;
  ext_session_lock_v1* lock_ = nullptr;
  zwlr_input_inhibitor_v1* inhibitor_ = nullptr;
  std::vector<std::unique_ptr<CoverSurface>> surfaces_;
  bool locked_ = false;
  bool finished_ = false;
  std::chrono::steady_clock::time_point nextRefresh_{};
};

}  // namespace orbelune
