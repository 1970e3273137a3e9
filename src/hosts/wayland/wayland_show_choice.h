#pragma once
// Whether the full-screen show runs on our own Wayland host: a protected show
// whose windows would be the toolkit's Wayland windows, in a session whose
// compositor offers a way to lock (ext_session_lock_v1, or the layer shell
// with the input inhibitor). Elsewhere the toolkit's show window serves, and
// a protected show that cannot lock is refused as before.
#include <memory>

namespace orbelune {

class WaylandClient;

// The connection the host is to use; nullptr: the toolkit's window.
std::unique_ptr<WaylandClient> WaylandShowClient();

}  // namespace orbelune
