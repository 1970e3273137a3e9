#pragma once
// Puts a window of ours back from what the server's event tells of it, before
// anything is asked: a shape set on it is taken off, a place, size or border
// that a configure event reports is put right. Under a compositing manager
// that is busy painting, every round trip before the repair is a frame more
// of the desktop on the screen; the full check that follows then finds the
// window in place, or puts right what the event did not tell.
#include <xcb/xcb.h>

#include "platform/x11/guard_plan.h"

namespace orbelune {

// The window of ours that `event` is about: a configure or a shape change;
// none for other events.
xcb_window_t RepairableWindow(xcb_connection_t* c, const xcb_generic_event_t* event);

// Asks for what `event` shows out of `place`, and flushes; asks for nothing
// when it shows the window in place.
void RepairFromEvent(xcb_connection_t* c, const xcb_generic_event_t* event, const GuardedPlace& place);

}  // namespace orbelune
