#pragma once
// What a key, a button or a pointer move on any window of the Windows show
// hands to the show's run.
#include "platform/win32/windows_api.h"

namespace orbelune {
class ShowRun;
}

namespace orbelune::win32 {

// Keys, buttons and pointer moves: what the show's windows hand to the show.
bool IsShowInput(UINT message);
// Such a message on `window`, handed to the run: any key or button asks to
// close the show, a pointer move counts by its rules.
void HandToShow(ShowRun& run, ::HWND window, UINT message, LPARAM position);

}  // namespace orbelune::win32
