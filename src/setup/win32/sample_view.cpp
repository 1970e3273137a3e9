#include "setup/win32/sample_view.h"

#include <vector>

#include "core/runtime_error.h"
#include "platform/win32/window_class.h"
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {
namespace {
LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_PAINT) {
    static_cast<SampleView*>(self)->Paint();
    return 0;
  }
  if (message == WM_ERASEBKGND) return TRUE;
  return ::DefWindowProcW(hwnd, message, w, l);
}
::HWND Native(void* window) { return static_cast<::HWND>(window); }
}  // namespace

SampleView::SampleView(void* parent, int x, int y, int width, int height,
                       const Settings& settings)
    : settings_(settings), canvas_(width, height), width_(width), height_(height) {
  hwnd_ = CreateFormWindow(L"OrbeluneSample", L"", WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE,
                           Native(parent), this, &Message, width, height);
  ::SetWindowPos(Native(hwnd_), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  ::RECT inside{};
  ::GetClientRect(Native(hwnd_), &inside);
  canvas_.SetWidth(static_cast<float>(inside.right));
  canvas_.SetHeight(static_cast<float>(inside.bottom));
  canvas_.SetFontName("MS Serif");
  canvas_.SetFontBold(true);
  canvas_.SetFontSize(13.5f);
}

void SampleView::SetFontSize(float points) {
  if (!(points >= kSmallestSamplePoints)) throw RuntimeError(kInvalidPropertyValue);
  canvas_.SetFontSize(points);
}

void SampleView::Print(float x, float y, const std::string& text) {
  canvas_.SetCurrentX(x);
  canvas_.SetCurrentY(y);
  canvas_.Print(text);
}

void SampleView::Refresh() { ::InvalidateRect(Native(hwnd_), nullptr, FALSE); }

// Clears the canvas to black, paints the sample on it and shows its pixels.
void SampleView::Paint() {
  PAINTSTRUCT paint{};
  const ::HDC dc = ::BeginPaint(Native(hwnd_), &paint);
  canvas_.SetBackColor(0x00000000);
  PaintSample(*this, settings_);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(canvas_.Width()) * canvas_.Height());
  const HDC copy = CreatePixelsDC(pixels.data(), canvas_.Width(), canvas_.Height(), canvas_.Width());
  BitBlt(copy, 0, 0, canvas_.Width(), canvas_.Height(), canvas_.hDC(), 0, 0, SRCCOPY);
  DeleteDC(copy);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = canvas_.Width();
  info.bmiHeader.biHeight = -canvas_.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(canvas_.Width()),
                      static_cast<DWORD>(canvas_.Height()), 0, 0, 0,
                      static_cast<UINT>(canvas_.Height()), pixels.data(), &info, DIB_RGB_COLORS);
  ::EndPaint(Native(hwnd_), &paint);
}

}  // namespace orbelune::win32
