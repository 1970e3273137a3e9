/*
 * Answers in one sentence whether a show with a password could lock this session, naming the
 * obstacle or the kind of lock. Outside Wayland there is no answer at all.
 */
#include "hosts/session_lock_note.h"

#include <QGuiApplication>
#include <cstdlib>

#include "platform/wayland/screen_cover.h"
#include "platform/wayland/wayland_client.h"

namespace orbelune {

std::optional<std::string> SessionLockNote() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no Wayland session.
  if (!wayland || !*wayland) return std::nullopt;
  if (!QGuiApplication::platformName().startsWith("wayland"))
    return std::string("This Wayland session cannot be locked by Orbelune: its windows go through "
                       "Xwayland here (install qt6-wayland), so a show with a password will not "
                       "start.");
  const auto client = WaylandClient::Connect();
  // The true asks only for covers that lock. A failed connection also becomes None, so it gets the
  // same text as a compositor without a lock.
  const CoverKind kind = client ? CoverOffered(client->globals(), true) : CoverKind::None;
  if (kind == CoverKind::None)
    return std::string("This Wayland session cannot be locked by Orbelune: its compositor offers "
                       "neither ext_session_lock_v1 nor the layer shell with the input inhibitor, "
                       "so a show with a password will not start; use the desktop's own lock.");
  return std::string("This Wayland session can be locked: a show with a password locks it through ") +
         CoverName(kind) + ".";
}

}  // namespace orbelune
