#include "hosts/daemon_host.h"
namespace orbelune {
int RunDaemonHost(HWND) { return 1; }
}  // namespace orbelune
