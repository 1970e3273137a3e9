#pragma once
// orbelune --add-to-xscreensaver (Linux): adds Orbelune to the display modes in
// the user's ~/.xscreensaver, which is made from the daemon's defaults when
// the user has none yet. The file is read only when it is a regular file of
// a settings file's size, and replaced in one rename, every other byte kept;
// when Orbelune is listed already (turned off or not) nothing changes. The
// entry carries the user's settings that the daemon's dialog would otherwise
// show at its own defaults (startup/mode_options.h). Says on standard output
// what it did, on standard error why it could not.
namespace orbelune {

int AddToXScreenSaver();

}  // namespace orbelune
