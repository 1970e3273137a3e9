#pragma once
// The Win32 API as the cross compiler ships it, and the conversion between
// its window handles and ours. Include this after every header of ours: the
// API's macros (SRCCOPY, SM_CXSCREEN ...) would otherwise rewrite our own
// declarations of the same names.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// The wide forms of the API's macros (IDC_ARROW ...); calls name A or W.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include <windows.h>

#include <cstdint>
#include <string>

namespace orbelune::win32 {

// Window handles are 32-bit values on every Windows (so 32- and 64-bit
// programs can pass them to each other), so ours hold them whole.
inline ::HWND Native(std::uint32_t window) {
  return reinterpret_cast<::HWND>(static_cast<std::uintptr_t>(window));
}
inline std::uint32_t Ours(::HWND window) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
}

// The API's special places in the Z order. (Its own macros cast to HWND,
// which inside our namespace names our 32-bit handle.)
inline ::HWND TopmostPlace() { return reinterpret_cast<::HWND>(static_cast<INT_PTR>(-1)); }
inline ::HWND BottomPlace() { return reinterpret_cast<::HWND>(static_cast<INT_PTR>(1)); }

// How our pictures look to the API: 32-bit pixels, rows top down.
inline BITMAPINFO TopDownDib(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// UTF-8 (the program's text) to and from the wide text of the API.
std::wstring Wide(const std::string& text);
std::string Utf8(const wchar_t* text, int length = -1);

// The system's words for an error code, without the line break it ends with.
std::string ErrorText(unsigned long code);

}  // namespace orbelune::win32
