#include "setup/win32/setup_controls.h"

#include <commctrl.h>

#include <cmath>
#include <tuple>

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

// Every control: the focus it gets and the pointer over it go to the dialog,
// and a check box takes a double click as the second click it is.
LRESULT CALLBACK ControlProc(::HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                             DWORD_PTR data) {
  const ::HWND dialog = ::GetAncestor(hwnd, GA_ROOT);
  switch (message) {
    case WM_SETFOCUS: {
      const LRESULT result = ::DefSubclassProc(hwnd, message, w, l);
      ::SendMessageW(dialog, kControlFocused, w, reinterpret_cast<LPARAM>(hwnd));
      return result;
    }
    case WM_MOUSEMOVE:
      ::SendMessageW(dialog, kPointerOver, 0, reinterpret_cast<LPARAM>(hwnd));
      break;
    case WM_LBUTTONDBLCLK:
      if (data != 0) return ::DefSubclassProc(hwnd, WM_LBUTTONDOWN, w, l);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(hwnd, message, w, l);
}

HFONT MakeFont(int pixels, bool bold) {
  return ::CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, L"MS Sans Serif");
}

}  // namespace

::HWND SetupControls::Add(SetupControl control, const wchar_t* cls, const char* caption,
                          DWORD style, const TwipBox& place, DWORD exStyle) {
  const ::HWND window = ::CreateWindowExW(
      exStyle, cls, Wide(caption).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0,
      0, 0, dialog_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlIdOf(control))),
      ::GetModuleHandleW(nullptr), nullptr);
  layout_.Place(window, place);
  fonts_[control] = Font::Normal;
  Adopt(control, window);
  return window;
}

void SetupControls::Adopt(SetupControl control, ::HWND window, const TwipBox& place) {
  layout_.Place(window, place);
  Adopt(control, window);
}

void SetupControls::Adopt(SetupControl control, ::HWND window) {
  windows_[control] = window;
  ::SetWindowLongPtrW(window, GWLP_ID, ControlIdOf(control));
  ::SetWindowSubclass(window, &ControlProc, 2, IsCheckBox(control) ? 1 : 0);
}

void SetupControls::MakeFonts() {
  // The layout was drawn for "MS Sans Serif" 8.25 points.
  const int textPixels = layout_.Px(8.25 * 1440.0 / 72.0);
  normal_ = MakeFont(textPixels, false);
  bold_ = MakeFont(textPixels, true);
  thumbFont_ = MakeFont(textPixels * 12 / 8, false);
  for (const auto& [control, font] : fonts_) {
    const HFONT made = font == Font::Bold ? bold_ : font == Font::Thumb ? thumbFont_ : normal_;
    ::SendMessageW(Get(control), WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
  }
}

void SetupControls::TakeDpiChange(WPARAM w, LPARAM l) {
  if (!layout_.TakeDpiChange(dialog_, w, l)) return;
  const HFONT old[] = {normal_, bold_, thumbFont_};
  MakeFonts();
  for (HFONT font : old) ::DeleteObject(font);
}

SetupControls::SetupControls(::HWND dialog, double twipsPerPixel)
    : dialog_(dialog), layout_(twipsPerPixel) {
  using C = SetupControl;
  layout_.KeepSize(TwipLayout::Measure::Client, L::kDialog.width, L::kDialog.height);
  const DWORD box = WS_TABSTOP | ES_AUTOHSCROLL;
  const DWORD check = WS_TABSTOP | BS_AUTOCHECKBOX | BS_NOTIFY;
  const DWORD button = WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY;
  auto in = [](const L::TwipRect& frame, const L::TwipRect& r) {
    return L::TwipRect{frame.left + r.left, frame.top + r.top, r.width, r.height};
  };
  auto add = [&](C c, const wchar_t* cls, DWORD style, const L::TwipRect& r, DWORD exStyle = 0) {
    return Add(c, cls, CaptionOf(c), style, {r.left, r.top, r.width, r.height}, exStyle);
  };
  // Tab follows kFocusOrder (the dialog's loop moves the focus itself), so
  // the order here is only the one of the windows on top of each other:
  // earlier ones lie over later ones. Each scroll bar lies over its number
  // box, the thumb and the speed box over the track, the line and the ticks
  // under the track, the frames under everything.
  const auto& mf = L::kMessageFrame;
  const auto& sf = L::kSpeedFrame;
  const auto& tf = L::kStarFrame;
  add(C::Text3, L"EDIT", box | ES_CENTER, in(mf, L::kText3), WS_EX_CLIENTEDGE);
  add(C::ChkShad, L"BUTTON", check, in(mf, L::kChkShad));
  add(C::CmdFont, L"BUTTON", button, in(mf, L::kCmdFont));
  add(C::CmdColor, L"BUTTON", button, in(mf, L::kCmdColor));
  const ::HWND thumb = add(C::Command2, L"BUTTON", button, in(sf, L::kThumb));
  add(C::Text2, L"EDIT", box, in(sf, L::kText2), WS_EX_CLIENTEDGE);
  add(C::ChkStarfield, L"BUTTON", check, in(tf, L::kChkStarfield));
  add(C::ChkStarColor, L"BUTTON", check, in(tf, L::kChkStarColor));
  const ::HWND bar1 = add(C::VScroll1, L"SCROLLBAR", WS_TABSTOP | SBS_VERT, in(tf, L::kVScroll1));
  add(C::Text1, L"EDIT", box, in(tf, L::kText1), WS_EX_CLIENTEDGE);
  const ::HWND bar2 = add(C::VScroll2, L"SCROLLBAR", WS_TABSTOP | SBS_VERT, in(tf, L::kVScroll2));
  add(C::Text4, L"EDIT", box, in(tf, L::kText4), WS_EX_CLIENTEDGE);
  add(C::CommandOk, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY, L::kOk);
  add(C::CommandCancel, L"BUTTON", button, L::kCancel);
  add(C::CommandPreview, L"BUTTON", button, L::kPreview);
  add(C::CommandAbout, L"BUTTON", button, L::kAbout);
  // The line and the ticks lie over the track that holds them, so it does not
  // paint them away; they let the pointer through to it.
  add(C::Label5, L"STATIC", SS_SUNKEN, in(sf, L::kTrackLine));
  const ::HWND ticks = add(C::Shape3, L"STATIC", 0, in(sf, L::kTicks));
  const ::HWND track = add(C::Label3, L"STATIC", SS_CENTER | SS_NOTIFY, in(sf, L::kTrack));
  add(C::Label2_1, L"STATIC", SS_CENTER | SS_NOTIFY, in(mf, L::kTextLabel));
  add(C::Label2_0, L"STATIC", SS_NOTIFY, in(tf, L::kPicsLabel));
  add(C::Label2_2, L"STATIC", SS_NOTIFY, in(tf, L::kRatioLabel));
  add(C::Label1, L"STATIC", SS_ETCHEDHORZ, L::kSeparator);
  add(C::Label4, L"STATIC", SS_SUNKEN | SS_LEFTNOWORDWRAP, L::kStatusLine);
  for (const auto& [c, frame, title] :
       {std::tuple{C::Frame1_0, mf, setup_captions::kMessageFrame},
        std::tuple{C::Frame1_1, sf, setup_captions::kSpeedFrame},
        std::tuple{C::Frame1_2, tf, setup_captions::kStarFrame}}) {
    const ::HWND group = Add(c, L"BUTTON", title, BS_GROUPBOX,
                             {frame.left, frame.top, frame.width, frame.height});
    fonts_[c] = Font::Bold;
    ::SetWindowPos(group, BottomPlace(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  for (C c : {C::Text1, C::Text4}) fonts_[c] = Font::Bold;
  fonts_[C::Command2] = Font::Thumb;
  MakeFonts();
  ::SetPropW(thumb, L"OrbeluneTrack", track);
  ::SetWindowSubclass(thumb, &ThumbProc, 1, 0);
  ::SetWindowSubclass(track, &TrackProc, 1, 0);
  ::SetWindowSubclass(ticks, &TicksProc, 1, 0);
  // The bars run over the negated numbers, so that the up arrow raises them.
  ::SetScrollRange(bar1, SB_CTL, -kNumPicsRule.highest, -kNumPicsRule.lowest, FALSE);
  ::SetScrollRange(bar2, SB_CTL, -kStarRatioRule.highest, -kStarRatioRule.lowest, FALSE);
}

SetupControls::~SetupControls() {
  ::RemovePropW(Get(SetupControl::Command2), L"OrbeluneTrack");
  for (HFONT font : {normal_, bold_, thumbFont_}) ::DeleteObject(font);
}

std::optional<SetupControl> SetupControls::ControlOf(::HWND window) const {
  for (const auto& [control, hwnd] : windows_)
    if (hwnd == window) return control;
  return std::nullopt;
}

std::string SetupControls::Text(SetupControl control) const {
  const ::HWND window = Get(control);
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return Utf8(text.c_str(), length);
}

void SetupControls::SetText(SetupControl control, const std::string& text) {
  ::SetWindowTextW(Get(control), Wide(text).c_str());
}

}  // namespace orbelune::win32
