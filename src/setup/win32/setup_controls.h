#pragma once
// The setup dialog's controls on Windows: child windows made at their places
// of the layout, with the captions every form shows, each with the id that
// the shared control list gives it. Every control tells the dialog when it
// gets the focus and when the pointer moves over it; the slider's track and
// thumb tell it about presses, drags and keys.
#include <map>
#include <optional>
#include <string>

#include "platform/win32/twip_layout.h"
#include "platform/win32/windows_api.h"
#include "setup/setup_control.h"

namespace orbelune::win32 {

// To the dialog: wParam a virtual-key code on the thumb.
inline constexpr UINT kThumbKey = WM_APP + 10;
// To the dialog: lParam the point in the track's pixels (x low, y high).
inline constexpr UINT kTrackPress = WM_APP + 11;
inline constexpr UINT kThumbDrag = WM_APP + 12;
// To the dialog: lParam the control that got the focus, wParam the window
// that had it (or null).
inline constexpr UINT kControlFocused = WM_APP + 13;
// To the dialog: lParam the control the pointer moved over.
inline constexpr UINT kPointerOver = WM_APP + 14;

class SetupControls {
 public:
  SetupControls(::HWND dialog, double twipsPerPixel);
  ~SetupControls();
  SetupControls(const SetupControls&) = delete;
  SetupControls& operator=(const SetupControls&) = delete;

  // Makes a window that the dialog made itself (the sample) one of the
  // controls: it reports as they do, and lies at `place` at every scale.
  void Adopt(SetupControl control, ::HWND window, const TwipBox& place);

  const TwipLayout& Layout() const { return layout_; }
  // WM_DPICHANGED of the dialog: the dialog, every control and the fonts at
  // the new monitor's scale.
  void TakeDpiChange(WPARAM w, LPARAM l);

  ::HWND Get(SetupControl control) const { return windows_.at(control); }
  std::optional<SetupControl> ControlOf(::HWND window) const;
  std::string Text(SetupControl control) const;
  void SetText(SetupControl control, const std::string& text);

 private:
  enum class Font { Normal, Bold, Thumb };

  ::HWND Add(SetupControl control, const wchar_t* cls, const char* caption, DWORD style,
             const TwipBox& place, DWORD exStyle = 0);
  void Adopt(SetupControl control, ::HWND window);
  // The fonts at the layout's scale, given to every control.
  void MakeFonts();

  ::HWND dialog_;
  TwipLayout layout_;
  HFONT normal_ = nullptr, bold_ = nullptr, thumbFont_ = nullptr;
  std::map<SetupControl, ::HWND> windows_;
  std::map<SetupControl, Font> fonts_;
};

}  // namespace orbelune::win32
