#include "platform/running_show.h"

#include "platform/win32/windows_api.h"

namespace orbelune {

// The show window's class is the program's own: the caption alone is not.
void MarkRunningShow(HWND) {}

bool ShowAlreadyRunning() { return ::FindWindowW(L"OrbeluneShow", L"Orbelune") != nullptr; }

}  // namespace orbelune
