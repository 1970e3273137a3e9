#pragma once
// The setup dialog's controls on Windows: child windows made at their places
// of the layout, with the captions every form shows.
// The slider's track and thumb tell the dialog about presses, drags and keys
// with the messages below.
#include <map>
#include <optional>
#include <string>

#include "setup/status_line.h"
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

enum class ControlId : int {
  Ok = IDOK,
  Cancel = IDCANCEL,
  Preview = 100,
  About,
  Text3,
  ChkShad,
  CmdFont,
  CmdColor,
  Thumb,
  Text2,
  ChkStarfield,
  ChkStarColor,
  Text1,
  VScroll1,
  Text4,
  VScroll2,
  TextLabel,
  PicsLabel,
  RatioLabel,
  Track,
  TrackLine,
  Ticks,
  MessageFrame,
  SpeedFrame,
  StarFrame,
  Separator,
  StatusLine,
};

// To the dialog: wParam a virtual-key code on the thumb.
inline constexpr UINT kThumbKey = WM_APP + 10;
// To the dialog: lParam the point in the track's pixels (x low, y high).
inline constexpr UINT kTrackPress = WM_APP + 11;
inline constexpr UINT kThumbDrag = WM_APP + 12;

class SetupControls {
 public:
  SetupControls(::HWND dialog, double twipsPerPixel);
  ~SetupControls();
  SetupControls(const SetupControls&) = delete;
  SetupControls& operator=(const SetupControls&) = delete;

  ::HWND Get(ControlId id) const { return windows_.at(id); }
  std::optional<ControlId> IdOf(::HWND window) const;
  std::string Text(ControlId id) const;
  void SetText(ControlId id, const std::string& text);

 private:
  ::HWND Add(ControlId id, const wchar_t* cls, const char* caption, DWORD style, int left,
             int top, int width, int height, DWORD exStyle = 0);
  int Px(int twips) const;

  ::HWND dialog_;
  double twipsPerPixel_;
  HFONT normal_ = nullptr, bold_ = nullptr, thumbFont_ = nullptr;
  std::map<ControlId, ::HWND> windows_;
};

// The dialog's name of a control (its status line, caption and place in the
// focus order); none for the frames, lines and the status line itself.
std::optional<SetupControl> StatusControlOf(ControlId id);
std::optional<ControlId> ControlIdOf(SetupControl control);

}  // namespace orbelune::win32
