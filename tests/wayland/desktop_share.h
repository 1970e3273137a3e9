#pragma once
// How much of a look at the screen only the desktop shows: the session's
// background (#3366cc, as every session of these tests sets it), sway's
// title bars and the light greys of the toolkit's windows. The show is dark,
// with white and coloured dots and text, so an output that the show covers
// shows next to none of it.
#include <QImage>

namespace orbelune::test {

// More of the desktop than this, and it shows.
inline constexpr double kDesktopSeen = 0.02;

// The share of the image's pixels that are the desktop's; 1 for no image.
double DesktopShare(const QImage& image);

}  // namespace orbelune::test
