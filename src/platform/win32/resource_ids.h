#pragma once
// Ids of the program's own resources (app/win32/orbelune.rc.in), for the
// resource compiler and the code alike. The screen-saver list of the system
// names a screen saver by string 1; its icon is the file's first icon group.
#define ORBELUNE_NAME_STRING 1
#define ORBELUNE_ICON 100
