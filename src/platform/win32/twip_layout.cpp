#include "platform/win32/twip_layout.h"

#include <cmath>

namespace orbelune::win32 {

// At 96 dots an inch a pixel is 15 twips, so 100 twips give 6.67, rounded to 7.
int TwipLayout::Px(double twips) const {
  return static_cast<int>(std::lround(twips / twipsPerPixel_));
}

::RECT TwipLayout::Pixels(const TwipBox& box) const {
  // At 15 twips a pixel, neighbours 100 twips wide at 0 and 100 get the edges 0, 7 and 13: widths
  // of 7 and 6, with no gap or overlap.
  return {Px(box.left), Px(box.top), Px(box.left + box.width), Px(box.top + box.height)};
}

void TwipLayout::Place(::HWND window, const TwipBox& box) {
  const ::RECT r = Pixels(box);
  ::SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  // A window placed again replaces its remembered box, so it has one entry in the list.
  for (auto& [placed, at] : placed_)
    if (placed == window) {
      at = box;
      return;
    }
  placed_.emplace_back(window, box);
}

// Only stores the size; TakeDpiChange applies it. Until this is called the kept size is 0 by 0.
void TwipLayout::KeepSize(Measure measure, int widthTwips, int heightTwips) {
  measure_ = measure;
  widthTwips_ = widthTwips;
  heightTwips_ = heightTwips;
}

::SIZE TwipLayout::FrameSize(::HWND frame) const {
  ::SIZE size{Px(widthTwips_), Px(heightTwips_)};
  if (measure_ == Measure::Client) {
    // The frame around the client area as the system draws it now: by the
    // time the window hears of the new scale it has its new frame.
    ::RECT outer{}, client{};
    ::GetWindowRect(frame, &outer);
    ::GetClientRect(frame, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are its width and height.
    size.cx += (outer.right - outer.left) - client.right;
    size.cy += (outer.bottom - outer.top) - client.bottom;
  }
  return size;
}

void TwipLayout::FitFrame(::HWND frame) const {
  const ::SIZE size = FrameSize(frame);
  ::SetWindowPos(frame, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TwipLayout::TakeDpiChange(::HWND frame, WPARAM w, LPARAM l) {
  const int dpi = HIWORD(w);
  if (dpi <= 0) return false;
  // Set before FrameSize and Pixels, which both divide by it; 144 dots an inch give 10 twips a
  // pixel.
  twipsPerPixel_ = 1440.0 / dpi;
  ::RECT place{};
  ::GetWindowRect(frame, &place);
  // Only the left and top of the suggested rectangle are used; the size comes from FrameSize.
  if (const auto* suggested = reinterpret_cast<const ::RECT*>(l)) place = *suggested;
  const ::SIZE size = FrameSize(frame);
  ::SetWindowPos(frame, nullptr, place.left, place.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  for (const auto& [window, box] : placed_) {
    const ::RECT r = Pixels(box);
    ::SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ::RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return true;
}

}  // namespace orbelune::win32
