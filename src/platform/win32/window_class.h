#pragma once
// Windows of our forms: one window class per form, whose messages go to a
// member function of the form object that created the window.
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

using FormHandler = LRESULT (*)(void* form, ::HWND window, UINT message, WPARAM w, LPARAM l);

// Creates a window of the class `className` (registered on first use, black
// background, arrow pointer, the program's icon) at 0, 0 with the given size. Messages, from
// WM_NCCREATE on, go to `handler` with `form`. Null on failure.
::HWND CreateFormWindow(const wchar_t* className, const wchar_t* caption, DWORD style,
                        DWORD exStyle, ::HWND parent, void* form, FormHandler handler, int width,
                        int height);

}  // namespace orbelune::win32
