#pragma once
// What a key, a button or a pointer move on any window of the Windows show
// asks of it.
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

// A pointer move at `position` (a mouse message's lParam) on `window`: true
// when the show must now be asked to close.
bool MoveAsksClose(::HWND window, LPARAM position);

}  // namespace orbelune::win32
