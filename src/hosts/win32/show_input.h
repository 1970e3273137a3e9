#pragma once
// What a key, a button or a pointer move on any window of the Windows show
// asks of it.
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

// Keys, buttons and pointer moves: what the show's windows hand to the show.
bool IsShowInput(UINT message);
// Such a message on `window`: true when the show must now be asked to close
// (any key or button; a pointer move by the counting rules).
bool InputAsksClose(::HWND window, UINT message, LPARAM position);

}  // namespace orbelune::win32
