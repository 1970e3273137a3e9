/*
 * Covers every output the compositor names with a CoverSurface and, in the locking kinds, holds
 * the session lock or the input inhibitor along with them. CoverOffered picks the kind from the
 * globals, Start builds the cover and waits until it stands, Refresh keeps it matched to the
 * outputs between frames, and Unlock or the destructor takes it down. Output events arrive while
 * the client dispatches, so they only add surfaces or mark them closed; Refresh does the removing.
 */
#include "platform/wayland/screen_cover.h"

#include <wayland-client.h>

#include <algorithm>
#include <chrono>

#include "ext-session-lock-v1-client-protocol.h"
#include "platform/wayland/wayland_client.h"
#include "wlr-input-inhibitor-unstable-v1-client-protocol.h"
#include "platform/wayland/layer_shell_protocol.h"

namespace orbelune {
namespace {

ScreenCover& Cover(void* data) { return *static_cast<ScreenCover*>(data); }
void OnLocked(void* data, ext_session_lock_v1*) { Cover(data).LockedNow(); }
void OnFinished(void* data, ext_session_lock_v1*) { Cover(data).FinishedNow(); }
const ext_session_lock_v1_listener kLockListener = {OnLocked, OnFinished};

using SteadyClock = std::chrono::steady_clock;

double SecondsLeft(SteadyClock::time_point deadline) {
  return std::chrono::duration<double>(deadline - SteadyClock::now()).count();
}

}  // namespace

// When locking is asked for, there is no fallback to a kind that merely covers: with a compositor,
// shared memory and only xdg-shell the answer is Fullscreen without locking and None with it.
CoverKind CoverOffered(const WaylandGlobals& g, bool locking) {
  if (!g.compositor || !g.shm) return CoverKind::None;
  if (!locking) {
    if (g.layerShell) return CoverKind::Overlay;
    return g.shell ? CoverKind::Fullscreen : CoverKind::None;
  }
  if (g.sessionLock) return CoverKind::SessionLock;
  if (g.layerShell && g.inputInhibitor) return CoverKind::InhibitedOverlay;
  return CoverKind::None;
}

const char* CoverName(CoverKind kind) {
  switch (kind) {
    case CoverKind::SessionLock: return "a session lock (ext_session_lock_v1)";
    case CoverKind::InhibitedOverlay:
      return "an overlay on every output with the input inhibitor (wlr layer shell)";
    case CoverKind::Overlay: return "an overlay on every output (wlr layer shell)";
    case CoverKind::Fullscreen: return "a full-screen window on every output (xdg-shell)";
    case CoverKind::None: break;
  }
  return "nothing";
}

ScreenCover::ScreenCover(WaylandClient& client, CoverKind kind, EventWait wait)
    : client_(client), kind_(kind), wait_(std::move(wait)) {}

// The output events go first, as their callbacks hold this object. A lock that was granted must
// end through Unlock, since the protocol forbids destroying it plainly; the plain destroy below is
// for one never granted.
ScreenCover::~ScreenCover() {
  client_.SetOutputEvents({});
  if (locked_) Unlock();
  surfaces_.clear();
  if (lock_) ext_session_lock_v1_destroy(lock_);
  if (inhibitor_) zwlr_input_inhibitor_v1_destroy(inhibitor_);
  client_.Roundtrip();
}

// Returns nothing on success, otherwise the reason. A failure undoes nothing here: surfaces, lock
// and inhibitor stay until Unlock or the destructor.
std::optional<std::string> ScreenCover::Start(double seconds) {
  const WaylandGlobals& g = client_.globals();
  if (kind_ == CoverKind::None) return std::string("the compositor offers no way to cover the screen");
  // The lock has to exist before the first AddSurface, which takes the surfaces' role from it.
  if (kind_ == CoverKind::SessionLock) {
    lock_ = ext_session_lock_manager_v1_lock(g.sessionLock);
    ext_session_lock_v1_add_listener(lock_, &kLockListener, this);
  } else if (kind_ == CoverKind::InhibitedOverlay) {
    inhibitor_ = zwlr_input_inhibit_manager_v1_get_inhibitor(g.inputInhibitor);
  }
  for (const auto& output : client_.outputs()) AddSurface(output->name);
  client_.SetOutputEvents({[this](WaylandOutput& o) { AddSurface(o.name); },
                           [this](std::uint32_t name) { RemoveSurface(name); }});
  const auto deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
  while (SecondsLeft(deadline) > 0 && !finished_ && !client_.Broken()) {
    // For a session lock, surfaces on show are not enough; the compositor's locked event must have
    // come too.
    const bool ready = AllShown() && (kind_ != CoverKind::SessionLock || locked_);
    if (ready) break;
    client_.Dispatch(std::min(SecondsLeft(deadline), 0.05));
  }
  // Checked first because a lost connection also leaves the later conditions unmet, and those
  // messages would hide the cause.
  if (client_.Broken())
    return std::string("the compositor closed the connection (another program may hold the lock)");
  if (finished_) return std::string("the compositor refused the lock: another program holds it");
  if (surfaces_.empty()) return std::string("the compositor names no output to cover");
  if (!AllShown()) return std::string("the compositor did not show the cover in time");
  if (kind_ == CoverKind::SessionLock && !locked_)
    return std::string("the compositor did not lock the session in time");
  // The inhibitor reports no locked event, so this kind counts as locked once all its surfaces are
  // up.
  if (kind_ == CoverKind::InhibitedOverlay) locked_ = true;
  return std::nullopt;
}

// A closed surface counts as done, or an output unplugged during Start would hold it until the
// deadline. The test for empty is needed because all_of is true of an empty list.
bool ScreenCover::AllShown() const {
  return !surfaces_.empty() && std::all_of(surfaces_.begin(), surfaces_.end(),
                                           [](const auto& s) { return s->Shown() || s->Closed(); });
}

void ScreenCover::AddSurface(std::uint32_t name) {
  if (finished_) return;
  for (const auto& output : client_.outputs()) {
    if (output->name != name) continue;
    // At most one member is set: the lock if there is one, the shell for Fullscreen, else the
    // layer shell. A name that matches no output adds nothing.
    CoverRole role;
    role.lock = lock_;
    if (kind_ == CoverKind::Fullscreen)
      role.shell = client_.globals().shell;
    else if (!lock_)
      role.layers = client_.globals().layerShell;
    surfaces_.push_back(std::make_unique<CoverSurface>(client_, *output, role, wait_));
  }
  client_.Flush();
}

// Only marked here: the surface may be presenting right now (this runs inside
// its wait for a frame). Refresh lets it go between two frames.
void ScreenCover::RemoveSurface(std::uint32_t name) {
  for (const auto& s : surfaces_)
    if (s->outputName() == name) s->CloseOverlay();
}

// Meant to be called between frames, since it destroys closed surfaces. Locking kinds do nothing
// here until locked_ is set.
void ScreenCover::Refresh() {
  const bool locksNothing = kind_ == CoverKind::Overlay || kind_ == CoverKind::Fullscreen;
  if (finished_ || (!locked_ && !locksNothing)) return;
  std::erase_if(surfaces_, [](const auto& s) { return s->Closed(); });
  const auto now = SteadyClock::now();
  // Closed surfaces go on each call, but missing ones are made at most once a second, so a
  // compositor that keeps closing an overlay does not get a new one every frame.
  if (now < nextRefresh_) return;
  nextRefresh_ = now + std::chrono::seconds(1);
  for (const auto& output : client_.outputs()) {
    const bool covered = std::any_of(surfaces_.begin(), surfaces_.end(),
                                     [&](const auto& s) { return s->outputName() == output->name; });
    if (!covered) AddSurface(output->name);
  }
}

bool ScreenCover::CloseAsked() const {
  return std::any_of(surfaces_.begin(), surfaces_.end(), [](const auto& s) { return s->CloseAsked(); });
}

void ScreenCover::Unlock() {
  // The lock ends before its surfaces go: destroying them while still locked would make the
  // compositor show a blank colour in their place. A lock not yet granted is left to the
  // destructor.
  if (lock_ && locked_) {
    ext_session_lock_v1_unlock_and_destroy(lock_);
    lock_ = nullptr;
  }
  locked_ = false;
  surfaces_.clear();
  if (inhibitor_) {
    zwlr_input_inhibitor_v1_destroy(inhibitor_);
    inhibitor_ = nullptr;
  }
  client_.Roundtrip();
}

}  // namespace orbelune
