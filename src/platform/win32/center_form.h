#pragma once
// Putting one of our Win32 windows in the middle of the screen.
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

// Moves a top-level window (outer frame) to the centre of the primary screen
// unless it is minimised or maximised, by the twip arithmetic every form
// uses. Raises 6 when an offset overflows 16 bits; the window then keeps its
// place.
void CenterForm(::HWND window);

// Twips per pixel of the primary monitor, where our windows open (1440 / its
// dots per inch).
double TwipsPerPixel();

}  // namespace orbelune::win32
