#pragma once
// A compositing manager draws each window from the window's own pixmap, which
// the server makes anew whenever the window's size or border changes. Some
// managers (xcompmgr) look for a new one only when the width or height
// changes: once another program has given a window a border and it has been
// taken off again, they go on drawing the pixmap the server let go, and the
// show stands still on the screen though it animates. A change of width by a
// pixel, undone by the next configure, makes every manager take the window's
// pixmap afresh; without a manager it costs one repaint of the window.
#include <xcb/xcb.h>

#include <cstdint>

namespace orbelune {

// Asks for the border taken off and the width one pixel more than `width`;
// the caller's next configure of the width puts it back. Not flushed.
void Widen(xcb_connection_t* c, xcb_window_t window, std::uint16_t width);

// When `window` has a border now (asked, the reply waited for), Widen.
void WidenWhenBordered(xcb_connection_t* c, xcb_window_t window, std::uint16_t width);

}  // namespace orbelune
