/*
 * Paints the shared logo plan with GDI in a bordered child window. Nothing is kept between
 * paintings: each WM_PAINT plans the logo afresh for the client area's present size, so a resized
 * view needs no further call. Message therefore ignores its object pointer, and CreateLogoView
 * passes null for it.
 */
#include "about/logo_plan.h"
#include "about/win32/logo_view.h"

#include <cmath>
#include <string>

#include "platform/win32/window_class.h"

namespace orbelune::win32 {
namespace {

// The plan keeps red in the high byte, whereas a COLORREF keeps it in the low one: 0x3050FF
// becomes 0x00FF5030.
COLORREF FromRgb(std::uint32_t rgb) { return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

void PaintLogo(::HDC dc, int width, int height) {
  const ::RECT all{0, 0, width, height};
  ::FillRect(dc, &all, static_cast<::HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  const LogoPlan plan = PlanLogo(width, height);
  for (const LogoStar& s : plan.stars) {
    LOGBRUSH brush{BS_SOLID, FromRgb(s.rgb), 0};
    // A geometric pen is needed for the round ends at these widths. The planned widths lie between
    // 0.6 and 2.2, so the pens come out 1 or 2 pixels wide.
    const ::HPEN pen = ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND,
                                      std::max(1, static_cast<int>(std::lround(s.width))), &brush,
                                      0, nullptr);
    // The former pen is kept and selected again before the deletion, because a pen must not be
    // deleted while the device context holds it.
    const ::HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, static_cast<int>(std::lround(s.x1)), static_cast<int>(std::lround(s.y1)),
               nullptr);
    ::LineTo(dc, static_cast<int>(std::lround(s.x2)), static_cast<int>(std::lround(s.y2)));
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
  }
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  const std::wstring name = Wide(kLogoText);
  for (const LogoCopy& c : plan.copies) {
    // At least 2, since a height of 0 would make GDI pick a default size. In a view 79 pixels high
    // the smallest copy is 5 * 79 / 81, about 4.9, and becomes 5.
    const int pixels = std::max(2, static_cast<int>(std::lround(c.pixels)));
    const ::HFONT font = ::CreateFontW(-pixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                       ANTIALIASED_QUALITY, DEFAULT_PITCH, Wide(kLogoFace).c_str());
    const ::HGDIOBJ old = ::SelectObject(dc, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &extent);
    // With TA_BASELINE and TA_LEFT the point given is the left end of the baseline, so half the
    // measured width is taken off to centre the name.
    const int x = static_cast<int>(std::lround(c.centreX - extent.cx / 2.0));
    const int y = static_cast<int>(std::lround(c.centreY + c.pixels * 0.35));
    ::SetTextColor(dc, FromRgb(kLogoShadowRgb));
    ::TextOutW(dc, x + 1, y + 1, name.c_str(), static_cast<int>(name.size()));
    ::SetTextColor(dc, FromRgb(kLogoTextRgb));
    ::TextOutW(dc, x, y, name.c_str(), static_cast<int>(name.size()));
    ::SelectObject(dc, old);
    ::DeleteObject(font);
  }
}

LRESULT Message(void*, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  // Claims the erasing as done, because PaintLogo covers the whole area in black itself; a
  // separate erase would only flicker.
  if (message == WM_ERASEBKGND) return TRUE;
  if (message != WM_PAINT) return ::DefWindowProcW(hwnd, message, w, l);
  PAINTSTRUCT paint{};
  // BeginPaint also marks the area as painted; without it Windows would go on sending WM_PAINT.
  const ::HDC dc = ::BeginPaint(hwnd, &paint);
  ::RECT client{};
  ::GetClientRect(hwnd, &client);
  PaintLogo(dc, client.right, client.bottom);
  ::EndPaint(hwnd, &paint);
  return 0;
}

}  // namespace

::HWND CreateLogoView(::HWND parent) {
  // Created with no size, so nothing shows until the owner has placed it.
  return CreateFormWindow(L"OrbeluneLogo", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, parent,
                          nullptr, &Message, 0, 0);
}

}  // namespace orbelune::win32
