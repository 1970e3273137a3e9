#pragma once
// Keyboard and pointer taken on a root window, as the locked show holds them.
#include <xcb/xcb.h>

namespace orbelune {

// Takes (or renews) both grabs for this connection on `root`; true when both
// hold. Both are taken on the root window, which no client can unmap: a grab
// on the show window ends when its window is unmapped, and any client may
// unmap any window. Both report our own windows' input to them as usual
// (owner events); what comes anywhere else is reported on the root window.
bool GrabRoot(xcb_connection_t* c, xcb_window_t root);

// Lets go of both; once this returns the server has let go.
void UngrabRoot(xcb_connection_t* c);

}  // namespace orbelune
