#pragma once
// The About box's logo on Windows: a bordered child window that paints the
// shared logo plan with GDI.
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

// Its owner places it.
::HWND CreateLogoView(::HWND parent);

}  // namespace orbelune::win32
