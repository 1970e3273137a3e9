#include "platform/linux/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace orbelune {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// The bus that the D-Bus library finds by itself in a systemd user session.
bool RuntimeDirHasBus() {
  if (!Set("XDG_RUNTIME_DIR")) return false;
  struct stat info {};
  const std::string socket = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
  return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

void GoWithoutSessionBusWhenThereIsNone() {
  if (Set("DBUS_SESSION_BUS_ADDRESS") || RuntimeDirHasBus()) return;
  // No transport has this name: connecting fails at once, and nothing is
  // started in the bus's place.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace orbelune
