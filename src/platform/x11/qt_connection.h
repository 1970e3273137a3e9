#pragma once
// The toolkit's own connection to the X server, as far as our services need it.
#include <xcb/xcb.h>

namespace orbelune {

// The toolkit's connection; nullptr when the toolkit does not run on X11.
xcb_connection_t* ToolkitConnection();

// Waits until the server has handled every request that the toolkit has made
// so far (for example the creation of a window that we then reparent).
void SyncToolkitConnection();

}  // namespace orbelune
