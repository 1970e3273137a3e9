#pragma once
// What the toolkit says on standard error, through one handler of ours: a
// warning that means nothing to Orbelune is left out, and the toolkit's last
// word when its Wayland connection breaks is said once, alone.

namespace orbelune {

// Before the toolkit starts: the handler that every toolkit message passes.
void HandleToolkitMessages();

// Says `line` on standard error as the process's last word and ends it at
// once with status 1, as the toolkit ends it: for a display connection of
// our own that broke, which the toolkit may be saying of its own at the same
// moment from another thread; only one of the two is written.
[[noreturn]] void EndAsDisplayGone(const char* line);

// Once the toolkit runs on Wayland: the Wayland client library's own log
// becomes the toolkit's debug output (category "orbelune.wayland.client").
// What it says of a connection that ends, the toolkit says after it in its
// own words; the detail is there with
// QT_LOGGING_RULES="orbelune.wayland.client.debug=true".
void HandleWaylandLibraryMessages();

}  // namespace orbelune
