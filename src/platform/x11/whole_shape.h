#pragma once
// A window's shape (the SHAPE extension) is anyone's to set: any client may
// cut any window down to a square (its bounding shape, the desktop then shows
// around it), let the pointer through it (its input shape) or clip what it
// draws. These keep a window of ours whole: a full rectangle in all three.
#include <xcb/xcb.h>

namespace orbelune {

// Shape changes of `window` are reported on `c` from now on (a no-op where
// the server has no SHAPE extension).
void WatchShape(xcb_connection_t* c, xcb_window_t window);

// Whether `event`, read on `c`, reports a shape change.
bool ShapeChanged(xcb_connection_t* c, const xcb_generic_event_t* event);

// Whether the window of this size is a whole rectangle in every shape.
bool ShapeWhole(xcb_connection_t* c, xcb_window_t window, int width, int height);

// Takes every shape off the window (asked, not waited for).
void MakeShapeWhole(xcb_connection_t* c, xcb_window_t window);

}  // namespace orbelune
