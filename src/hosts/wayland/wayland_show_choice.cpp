/*
 * Rules out the cases for the toolkit's window one by one, and hands over the very connection the
 * covers were checked on.
 */
#include "hosts/wayland/wayland_show_choice.h"

#include <QGuiApplication>

#include "hosts/show_state.h"
#include "platform/posix/password_store.h"
#include "platform/registry.h"
#include "platform/wayland/screen_cover.h"
#include "platform/wayland/wayland_client.h"
#include "process/program.h"

namespace orbelune {
namespace {

// The two readings of the password flag the show's load takes.
bool ShowIsProtected() {
  ShowState state;
  ReadPasswordEnabled(state);
  // Either reading is enough: a nonzero flag settles it, and the password store is read only when
  // the flag is 0.
  if (state.PasswordEnabled != 0) return true;
  return ReadPasswordState(RegistryFilePath()).required;
}

}  // namespace

std::unique_ptr<WaylandClient> WaylandShowClient() {
  if (!QGuiApplication::platformName().startsWith("wayland")) return nullptr;
  const bool locking = ShowIsProtected();
  // A protected show goes on whatever the mode.
  if (!locking && !TheProgram().ShowMode) return nullptr;
  auto client = WaylandClient::Connect();
  if (!client || CoverOffered(client->globals(), locking) == CoverKind::None) return nullptr;
  return client;
}

}  // namespace orbelune
