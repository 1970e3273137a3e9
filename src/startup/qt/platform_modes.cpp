#include "startup/platform_modes.h"

#include "hosts/daemon_host.h"
#include "hosts/recorder.h"
#include "platform/user.h"

namespace orbelune {

// The recorder, the X11 screen-saver daemon's display mode and the plain
// window mode; answers that need no display (--help and the like).
std::optional<int> RunPlatformMode(const Options& options, const std::vector<std::string>& args) {
  if (options.action == Options::Action::Record) return RunRecorder(args);
  if (options.action == Options::Action::Daemon) {
    // --root without a daemon's window: the root window, as the daemon's modes do.
    const HWND window = options.window != 0 ? options.window : GetDesktopWindow();
    return RunDaemonHost(window, options.fps);
  }
  if (options.action == Options::Action::Window) return RunWindowHost(options.fps);
  return std::nullopt;
}

}  // namespace orbelune
