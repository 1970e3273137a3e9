#pragma once
// Whether a window shows our pixels as they are: 32-bit words 0x??RRGGBB in
// the machine's byte order (QImage::Format_RGB32), one word a pixel.
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace orbelune {

// The window's depth when a Z-pixmap image of such words can be put into it
// unchanged; nothing when its visual lays pixels out otherwise (fewer bits,
// other colour masks, another byte order, a colour map) or the window is gone.
std::optional<std::uint8_t> Rgb32WindowDepth(xcb_connection_t* c, xcb_window_t window);

}  // namespace orbelune
