#include "setup/win32/setup_controls.h"

#include <commctrl.h>

#include <cmath>

#include "setup/number_field.h"
#include "setup/setup_captions.h"
#include "setup/setup_layout.h"
#include "platform/win32/window_class.h"

namespace orbelune::win32 {
namespace {

namespace L = setup_layout;

// The thumb: a button that starts a drag when pressed (the pointer is held
// until release) and hands its keys and moves to the dialog.
LRESULT CALLBACK ThumbProc(::HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  const ::HWND dialog = ::GetAncestor(hwnd, GA_ROOT);
  const ::HWND track = reinterpret_cast<::HWND>(::GetPropW(hwnd, L"OrbeluneTrack"));
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      ::SendMessageW(dialog, kThumbKey, w, 0);
      return 0;
    case WM_LBUTTONDOWN:
      ::SetFocus(hwnd);
      ::SetCapture(hwnd);
      return 0;
    case WM_MOUSEMOVE:
      if (::GetCapture() == hwnd) {
        POINT p{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
        ::MapWindowPoints(hwnd, track, &p, 1);
        ::RECT inside{};
        ::GetClientRect(track, &inside);
        // Only the track answers a drag; elsewhere the thumb stays.
        if (::PtInRect(&inside, p))
          ::SendMessageW(dialog, kThumbDrag, 0, MAKELPARAM(p.x, p.y));
      }
      return 0;
    case WM_LBUTTONUP:
      if (::GetCapture() == hwnd) ::ReleaseCapture();
      return 0;
    default:
      return ::DefSubclassProc(hwnd, message, w, l);
  }
}

LRESULT CALLBACK TrackProc(::HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (message == WM_NCHITTEST) return HTCLIENT;
  if (message == WM_LBUTTONDOWN) {
    ::SendMessageW(::GetAncestor(hwnd, GA_ROOT), kTrackPress, 0, l);
    return 0;
  }
  return ::DefSubclassProc(hwnd, message, w, l);
}

// The tick strip: black vertical hatch lines on the dialog's grey, as the
// other form draws it.
LRESULT CALLBACK TicksProc(::HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (message != WM_PAINT) return ::DefSubclassProc(hwnd, message, w, l);
  PAINTSTRUCT paint{};
  const ::HDC dc = ::BeginPaint(hwnd, &paint);
  ::RECT client{};
  ::GetClientRect(hwnd, &client);
  const auto grey = reinterpret_cast<::HBRUSH>(::SendMessageW(
      ::GetParent(hwnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
      reinterpret_cast<LPARAM>(hwnd)));
  if (grey != nullptr) ::FillRect(dc, &client, grey);
  const ::HBRUSH hatch = ::CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
  ::SetBkMode(dc, TRANSPARENT);
  ::FillRect(dc, &client, hatch);
  ::DeleteObject(hatch);
  ::EndPaint(hwnd, &paint);
  return 0;
}

HFONT MakeFont(int pixels, bool bold) {
  return ::CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, L"MS Sans Serif");
}

}  // namespace

int SetupControls::Px(int twips) const {
  return static_cast<int>(std::lround(twips / twipsPerPixel_));
}

::HWND SetupControls::Add(ControlId id, const wchar_t* cls, const char* caption, DWORD style,
                          int left, int top, int width, int height, DWORD exStyle) {
  // Both edges are converted, so that neighbours that touch in twips touch in
  // pixels too.
  const int x = Px(left), y = Px(top);
  const ::HWND window = ::CreateWindowExW(
      exStyle, cls, Wide(caption).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, x, y,
      Px(left + width) - x, Px(top + height) - y, dialog_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(normal_), FALSE);
  windows_[id] = window;
  return window;
}

SetupControls::SetupControls(::HWND dialog, double twipsPerPixel)
    : dialog_(dialog), twipsPerPixel_(twipsPerPixel) {
  // The layout was drawn for "MS Sans Serif" 8.25 points.
  const int textPixels = static_cast<int>(std::lround(8.25 * 1440.0 / 72.0 / twipsPerPixel));
  normal_ = MakeFont(textPixels, false);
  bold_ = MakeFont(textPixels, true);
  thumbFont_ = MakeFont(textPixels * 12 / 8, false);
  const DWORD box = WS_TABSTOP | ES_AUTOHSCROLL;
  const DWORD check = WS_TABSTOP | BS_AUTOCHECKBOX | BS_NOTIFY;
  const DWORD button = WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY;
  auto in = [](const L::TwipRect& frame, const L::TwipRect& r) {
    return L::TwipRect{frame.left + r.left, frame.top + r.top, r.width, r.height};
  };
  auto add = [&](ControlId id, const wchar_t* cls, const char* caption, DWORD style,
                 const L::TwipRect& r, DWORD exStyle = 0) {
    return Add(id, cls, caption, style, r.left, r.top, r.width, r.height, exStyle);
  };
  auto caption = [](ControlId id) { return CaptionOf(*StatusControlOf(id)); };
  // Tab follows kFocusOrder (the dialog's loop moves the focus itself), so
  // the order here is only the one of the windows on top of each other:
  // earlier ones lie over later ones. Each scroll bar lies over its number
  // box, the thumb and the speed box over the track, the line and the ticks
  // under the track, the frames under everything.
  const auto& mf = L::kMessageFrame;
  const auto& sf = L::kSpeedFrame;
  const auto& tf = L::kStarFrame;
  add(ControlId::Text3, L"EDIT", "", box | ES_CENTER, in(mf, L::kText3), WS_EX_CLIENTEDGE);
  add(ControlId::ChkShad, L"BUTTON", caption(ControlId::ChkShad), check, in(mf, L::kChkShad));
  add(ControlId::CmdFont, L"BUTTON", caption(ControlId::CmdFont), button, in(mf, L::kCmdFont));
  add(ControlId::CmdColor, L"BUTTON", caption(ControlId::CmdColor), button, in(mf, L::kCmdColor));
  const ::HWND thumb =
      add(ControlId::Thumb, L"BUTTON", caption(ControlId::Thumb), button, in(sf, L::kThumb));
  add(ControlId::Text2, L"EDIT", "", box, in(sf, L::kText2), WS_EX_CLIENTEDGE);
  add(ControlId::ChkStarfield, L"BUTTON", caption(ControlId::ChkStarfield), check,
      in(tf, L::kChkStarfield));
  add(ControlId::ChkStarColor, L"BUTTON", caption(ControlId::ChkStarColor), check,
      in(tf, L::kChkStarColor));
  const ::HWND bar1 = add(ControlId::VScroll1, L"SCROLLBAR", "", WS_TABSTOP | SBS_VERT,
                          in(tf, L::kVScroll1));
  add(ControlId::Text1, L"EDIT", "", box, in(tf, L::kText1), WS_EX_CLIENTEDGE);
  const ::HWND bar2 = add(ControlId::VScroll2, L"SCROLLBAR", "", WS_TABSTOP | SBS_VERT,
                          in(tf, L::kVScroll2));
  add(ControlId::Text4, L"EDIT", "", box, in(tf, L::kText4), WS_EX_CLIENTEDGE);
  add(ControlId::Ok, L"BUTTON", caption(ControlId::Ok), WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY,
      L::kOk);
  add(ControlId::Cancel, L"BUTTON", caption(ControlId::Cancel), button, L::kCancel);
  add(ControlId::Preview, L"BUTTON", caption(ControlId::Preview), button, L::kPreview);
  add(ControlId::About, L"BUTTON", caption(ControlId::About), button, L::kAbout);
  // The line and the ticks lie over the track that holds them, so it does not
  // paint them away; they let the pointer through to it.
  add(ControlId::TrackLine, L"STATIC", "", SS_SUNKEN, in(sf, L::kTrackLine));
  const ::HWND ticks = add(ControlId::Ticks, L"STATIC", "", 0, in(sf, L::kTicks));
  const ::HWND track = add(ControlId::Track, L"STATIC", caption(ControlId::Track),
                           SS_CENTER | SS_NOTIFY, in(sf, L::kTrack));
  add(ControlId::TextLabel, L"STATIC", caption(ControlId::TextLabel), SS_CENTER | SS_NOTIFY,
      in(mf, L::kTextLabel));
  add(ControlId::PicsLabel, L"STATIC", caption(ControlId::PicsLabel), SS_NOTIFY,
      in(tf, L::kPicsLabel));
  add(ControlId::RatioLabel, L"STATIC", caption(ControlId::RatioLabel), SS_NOTIFY,
      in(tf, L::kRatioLabel));
  add(ControlId::Separator, L"STATIC", "", SS_ETCHEDHORZ, L::kSeparator);
  add(ControlId::StatusLine, L"STATIC", "", SS_SUNKEN | SS_LEFTNOWORDWRAP, L::kStatusLine);
  for (const auto& [id, frame, title] :
       {std::tuple{ControlId::MessageFrame, mf, setup_captions::kMessageFrame},
        std::tuple{ControlId::SpeedFrame, sf, setup_captions::kSpeedFrame},
        std::tuple{ControlId::StarFrame, tf, setup_captions::kStarFrame}}) {
    const ::HWND group = add(id, L"BUTTON", title, BS_GROUPBOX, frame);
    ::SendMessageW(group, WM_SETFONT, reinterpret_cast<WPARAM>(bold_), FALSE);
    ::SetWindowPos(group, BottomPlace(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  for (ControlId id : {ControlId::Text1, ControlId::Text4})
    ::SendMessageW(Get(id), WM_SETFONT, reinterpret_cast<WPARAM>(bold_), FALSE);
  ::SendMessageW(thumb, WM_SETFONT, reinterpret_cast<WPARAM>(thumbFont_), FALSE);
  ::SetPropW(thumb, L"OrbeluneTrack", track);
  ::SetWindowSubclass(thumb, &ThumbProc, 1, 0);
  ::SetWindowSubclass(track, &TrackProc, 1, 0);
  ::SetWindowSubclass(ticks, &TicksProc, 1, 0);
  // The bars run over the negated numbers, so that the up arrow raises them.
  ::SetScrollRange(bar1, SB_CTL, -kNumPicsRule.highest, -kNumPicsRule.lowest, FALSE);
  ::SetScrollRange(bar2, SB_CTL, -kStarRatioRule.highest, -kStarRatioRule.lowest, FALSE);
}

SetupControls::~SetupControls() {
  ::RemovePropW(Get(ControlId::Thumb), L"OrbeluneTrack");
  for (HFONT font : {normal_, bold_, thumbFont_}) ::DeleteObject(font);
}

std::optional<ControlId> SetupControls::IdOf(::HWND window) const {
  for (const auto& [id, hwnd] : windows_)
    if (hwnd == window) return id;
  return std::nullopt;
}

std::string SetupControls::Text(ControlId id) const {
  const ::HWND window = Get(id);
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return Utf8(text.c_str(), length);
}

void SetupControls::SetText(ControlId id, const std::string& text) {
  ::SetWindowTextW(Get(id), Wide(text).c_str());
}

std::optional<ControlId> ControlIdOf(SetupControl control) {
  for (int id = static_cast<int>(ControlId::Preview); id <= static_cast<int>(ControlId::StatusLine);
       ++id) {
    if (StatusControlOf(static_cast<ControlId>(id)) == control) return static_cast<ControlId>(id);
  }
  for (ControlId id : {ControlId::Ok, ControlId::Cancel})
    if (StatusControlOf(id) == control) return id;
  return std::nullopt;
}

std::optional<SetupControl> StatusControlOf(ControlId id) {
  switch (id) {
    case ControlId::Text1: return SetupControl::Text1;
    case ControlId::Text2: return SetupControl::Text2;
    case ControlId::Text3: return SetupControl::Text3;
    case ControlId::Text4: return SetupControl::Text4;
    case ControlId::ChkShad: return SetupControl::ChkShad;
    case ControlId::CmdFont: return SetupControl::CmdFont;
    case ControlId::CmdColor: return SetupControl::CmdColor;
    case ControlId::ChkStarfield: return SetupControl::ChkStarfield;
    case ControlId::ChkStarColor: return SetupControl::ChkStarColor;
    case ControlId::Ok: return SetupControl::CommandOk;
    case ControlId::Cancel: return SetupControl::CommandCancel;
    case ControlId::Preview: return SetupControl::CommandPreview;
    case ControlId::About: return SetupControl::CommandAbout;
    case ControlId::Thumb: return SetupControl::Command2;
    case ControlId::Track: return SetupControl::Label3;
    case ControlId::VScroll1: return SetupControl::VScroll1;
    case ControlId::VScroll2: return SetupControl::VScroll2;
    case ControlId::PicsLabel: return SetupControl::Label2_0;
    case ControlId::TextLabel: return SetupControl::Label2_1;
    case ControlId::RatioLabel: return SetupControl::Label2_2;
    default: return std::nullopt;
  }
}

}  // namespace orbelune::win32
