#pragma once
// Child windows laid out in twips, as every form's layout is written, and
// placed again in pixels when their window moves to a monitor of another
// scale (WM_DPICHANGED): the controls keep their places and proportions at
// the new monitor's pixels instead of staying at the old one's.
#include <utility>
#include <vector>

#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

struct TwipBox {
  int left, top, width, height;
};

class TwipLayout {
 public:
  explicit TwipLayout(double twipsPerPixel) : twipsPerPixel_(twipsPerPixel) {}

  double TwipsPerPixel() const { return twipsPerPixel_; }
  int Px(double twips) const;
  // Both edges are converted, so that neighbours that touch in twips touch
  // in pixels too.
  ::RECT Pixels(const TwipBox& box) const;

  // Puts `window` at `box` now and at every later scale.
  void Place(::HWND window, const TwipBox& box);
  // The size of the form itself, kept at every scale: its client area (the
  // frame around it is the system's, at the monitor's scale) or, where the
  // layout gives the outer size, the whole window.
  enum class Measure { Client, Outer };
  void KeepSize(Measure measure, int widthTwips, int heightTwips);
  // Gives `frame` its kept size now, around the frame the system draws.
  void FitFrame(::HWND frame) const;
  // Takes the scale of a WM_DPICHANGED (its wParam) and places every window
  // again; `frame` (the message's window) moves to the suggested place of
  // its lParam and takes its kept size. Returns false for a message that
  // names no scale.
  bool TakeDpiChange(::HWND frame, WPARAM w, LPARAM l);

 private:
  ::SIZE FrameSize(::HWND frame) const;

  double twipsPerPixel_;
  Measure measure_ = Measure::Outer;
  int widthTwips_ = 0, heightTwips_ = 0;
  std::vector<std::pair<::HWND, TwipBox>> placed_;
};

}  // namespace orbelune::win32
