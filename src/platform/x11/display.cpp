#include "platform/linux/display.h"

#include "platform/x11/x_connection.h"

namespace orbelune {

// The connection stays open for the services that need it later: an X server
// may reset a connection that is opened just after another was closed.
bool DisplayAvailable() { return static_cast<bool>(SharedXConnection()); }

void LeaveX11Alone() { X11Use().leftAlone = true; }

}  // namespace orbelune
