#pragma once
// Whether the full-screen show runs on our own Wayland host, where the
// toolkit would make Wayland windows of its own:
// - a protected show, in a session whose compositor offers a way to lock
//   (ext_session_lock_v1, or the layer shell with the input inhibitor);
// - the show of /s without a password, where the compositor offers a way to
//   cover every output (a layer-shell overlay, else a full-screen toplevel):
//   the toolkit's windows copy every whole frame into their backing store,
//   which costs that show several times what it costs on X11.
// Elsewhere the toolkit's show window serves (so does the settings
// dialog's Preview, a window of the dialog's toolkit), and a protected show
// that cannot lock is refused as before.
#include <memory>

namespace orbelune {

class WaylandClient;

// The connection the host is to use; nullptr: the toolkit's window.
std::unique_ptr<WaylandClient> WaylandShowClient();

}  // namespace orbelune
