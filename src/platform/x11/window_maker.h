#pragma once
// The process that made a window, as the X server knows it (the X-Resource
// extension): the server asks the kernel who is on the other end of a local
// client's socket, so no client can claim another's process. A window of a
// client over the network, or a server without the extension, has none.
#include <sys/types.h>
#include <xcb/xcb.h>

#include <optional>

namespace orbelune {

std::optional<pid_t> WindowMaker(xcb_connection_t* c, xcb_window_t window);

}  // namespace orbelune
