#include "platform/linux/session_displays.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/linux/display.h"

namespace orbelune {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The compositor's socket as a Wayland client finds it: $WAYLAND_DISPLAY, a
// name in $XDG_RUNTIME_DIR or an absolute path. A name that nothing answers
// at (a session that has ended) counts as no compositor.
bool CompositorAnswers() {
  const std::string name = Environment("WAYLAND_DISPLAY");
  if (name.empty()) return false;
  std::string path = name;
  if (name.front() != '/') {
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    path = runtime + "/" + name;
  }
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  const bool answers = ::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(s);
  return answers;
}

// Where the toolkit looks for its platforms: the folder the user names for
// them, the plugin folders the user adds, then its own.
bool WaylandPluginInstalled() {
  QStringList folders;
  if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
    folders << own;
  for (const QString& plugins : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
    folders << plugins + "/platforms";
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
  for (const QString& folder : folders)
    for (const char* plugin : {"/libqwayland-generic.so", "/libqwayland-egl.so"})
      if (QFileInfo::exists(folder + plugin)) return true;
  return false;
}

}  // namespace

SessionDisplays ReadSessionDisplays() {
  SessionDisplays session;
  session.requested = Environment("QT_QPA_PLATFORM");
  session.wayland = CompositorAnswers();
  session.waylandPlugin = WaylandPluginInstalled();
  session.x11 = [] { return DisplayAvailable(); };
  return session;
}

}  // namespace orbelune
