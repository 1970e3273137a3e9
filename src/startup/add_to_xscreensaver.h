#pragma once
// orbelune --add-to-xscreensaver (Linux): adds Orbelune to the display modes in
// the user's ~/.xscreensaver, which is made from the daemon's defaults when
// the user has none yet. The file is replaced in one rename, every other line
// kept; when Orbelune is listed already (turned off or not) nothing changes.
// Says on standard output what it did, on standard error why it could not.
namespace orbelune {

int AddToXScreenSaver();

}  // namespace orbelune
