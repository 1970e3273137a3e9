#pragma once
// Window services under the names the program's procedures use: the X server
// and the toolkit answer them on Linux, user32 on Windows. The handle and the
// rectangle they take have headers of their own, which the many headers that
// only name a window include instead of this one.
#include <cstdint>
#include <string_view>

#include "platform/rect.h"
#include "platform/window_handle.h"

namespace orbelune {

// A top-level window of the display whose name is `caption`, mapped or not;
// 0 when there is none or no display at all.
HWND FindWindowA(std::string_view caption);

// The process-wide cursor display count: lowers (show = false) or raises it by
// one and returns the new count. Below 0 no window of the program shows a
// pointer.
int ShowCursor(bool show);

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
// The primary screen's size in pixels.
int GetSystemMetrics(int index);

// The client rectangle of a window (left and top 0). Returns 0 and leaves
// `rect` alone when the handle names no window.
int GetClientRect(HWND window, RECT& rect);
// Makes `child` a child of `parent` at its current position; returns the old
// parent, 0 on failure.
HWND SetParent(HWND child, HWND parent);
// Non-zero while the handle names an existing window.
int IsWindow(HWND window);
// Moves `window` to `x`, `y` of its parent and gives it `width` x `height`
// pixels of the display (device pixels, whatever the toolkit's scale);
// non-zero on success. The window system repaints what the move uncovers, so
// `repaint` changes nothing here.
int MoveWindow(HWND window, int x, int y, int width, int height, bool repaint);

inline constexpr int GWW_HWNDPARENT = -8;
// With GWW_HWNDPARENT: makes `value` the owner of `window` (a window that stays
// in front of its owner and keeps it from being used while modal) and returns
// the previous owner.
HWND SetWindowWord(HWND window, int index, HWND value);
// The root window of the display.
HWND GetDesktopWindow();
// Brings a top-level window, of this program or another, to the front and
// gives it the keyboard (where a window is open over it, that one); non-zero
// when it was asked.
int SetForegroundWindow(HWND window);

}  // namespace orbelune
