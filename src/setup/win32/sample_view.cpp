/*
 * Shows the message sample in a child window whose pixels are drawn afresh at each paint. Refresh
 * only marks the window as out of date; WM_PAINT then reaches Message, which calls Paint to render
 * from the current settings. The settings are held by reference, so they must outlive the view.
 */
#include "setup/win32/sample_view.h"

#include "platform/win32/window_class.h"
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {
namespace {

LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_PAINT) {
    static_cast<SampleView*>(self)->Paint();
    return 0;
  }
  // Claims the erase as done, since Paint covers the whole client area; erasing first would only
  // add flicker.
  if (message == WM_ERASEBKGND) return TRUE;
  return ::DefWindowProcW(hwnd, message, w, l);
}

::HWND Native(void* window) { return static_cast<::HWND>(window); }

}  // namespace

SampleView::SampleView(void* parent, const Settings& settings) : settings_(settings) {
  hwnd_ = CreateFormWindow(L"OrbeluneSample", L"", WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE,
                           Native(parent), this, &Message, 0, 0);
}

// The window's outer size, as it was laid out.
int SampleView::Width() const {
  ::RECT r{};
  ::GetWindowRect(Native(hwnd_), &r);
  return r.right - r.left;
}

int SampleView::Height() const {
  ::RECT r{};
  ::GetWindowRect(Native(hwnd_), &r);
  return r.bottom - r.top;
}

void SampleView::Refresh() { ::InvalidateRect(Native(hwnd_), nullptr, FALSE); }

// Paints the sample on the canvas and shows its pixels.
void SampleView::Paint() {
  PAINTSTRUCT paint{};
  // BeginPaint also clears the update region; without it Windows would keep sending WM_PAINT.
  const ::HDC dc = ::BeginPaint(Native(hwnd_), &paint);
  ::RECT inside{};
  ::GetClientRect(Native(hwnd_), &inside);
  // A client rectangle starts at 0, 0, so right and bottom are its size, smaller than Width and
  // Height by the sunken edge.
  pixels_.resize(static_cast<std::size_t>(inside.right) * inside.bottom);
  Render(settings_, inside.right, inside.bottom, pixels_.data(), inside.right);
  const BITMAPINFO info = TopDownDib(inside.right, inside.bottom);
  ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(inside.right), static_cast<DWORD>(inside.bottom),
                      0, 0, 0, static_cast<UINT>(inside.bottom), pixels_.data(), &info,
                      DIB_RGB_COLORS);
  ::EndPaint(Native(hwnd_), &paint);
}

}  // namespace orbelune::win32
