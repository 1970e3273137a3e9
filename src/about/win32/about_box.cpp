/*
 * Shows the About box as a plain Win32 window that behaves as a modal dialog. ShowAboutBox builds
 * an AboutBox, whose constructor makes the window, logo, labels and button, and ShowModal then
 * runs its own message loop until Close sets closed_. Window messages arrive in OnMessage and the
 * labels' own in LabelProc; both report to handlers_, which can act on the box through the
 * AboutForm overrides. layout_ supplies the scale for places and fonts, and the destructor frees
 * the fonts and brushes after the window.
 */
#include "about/win32/about_box.h"

#include <array>
#include <cmath>
#include <string>

#include "about/about_form.h"
#include "about/about_handlers.h"
#include "about/about_texts.h"
#include "about/win32/logo_view.h"
#include "platform/win32/center_form.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/twip_layout.h"
#include "platform/win32/window_class.h"
#include "platform/win32/windows_api.h"

#include <commctrl.h>

namespace orbelune::win32 {
namespace {

namespace L = about_layout;

constexpr int kLabelId = 10;  // Label1(i) has the id 10 + i

::HFONT MakeFont(double points, bool bold, double twipsPerPixel) {
  // A point is 20 twips: 8.25 points at 15 twips per pixel are 165 / 15 = 11 pixels. The minus
  // sign below asks for that em height rather than the height of the whole cell.
  const int pixels = static_cast<int>(std::lround(points * 20.0 / twipsPerPixel));
  return ::CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, Wide(L::kFace).c_str());
}

// Owns the window, its fonts and its brushes, and is shown once, since closed_ is never set back.
class AboutBox final : private AboutForm {
 public:
  AboutBox(::HWND setupDialog, ::HWND statusLine)
      : setup_(setupDialog), status_(statusLine), layout_(TwipsPerPixel()) {
    // A sizable border and a caption without a control box: no system menu,
    // no close, minimise or maximise box.
    const DWORD style = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
    window_ = CreateFormWindow(L"OrbeluneAbout", Wide(kAboutCaption).c_str(), style, 0, nullptr,
                               this, &AboutBox::Message, layout_.Px(L::kOuterWidth),
                               layout_.Px(L::kOuterHeight));
    // The client area holds the layout whatever frame the system draws
    // (its caption and borders differ between versions and themes).
    layout_.KeepSize(TwipLayout::Measure::Client, L::kClientWidth, L::kClientHeight);
    layout_.FitFrame(window_);
    layout_.Place(CreateLogoView(window_), Box(L::kImage1));
    for (std::size_t i = 0; i < labels_.size(); ++i) MakeLabel(static_cast<int>(i));
    ok_ = ::CreateWindowExW(0, L"BUTTON", Wide(L::kOkCaption).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0,
                            window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)),
                            ::GetModuleHandleW(nullptr), nullptr);
    layout_.Place(ok_, Box(L::kCommand1));
    MakeFonts();
    greyBrush_ = ::CreateSolidBrush(L::kBackground);
    linkBrush_ = ::CreateSolidBrush(look_.back);
  }
  ~AboutBox() override {
    ::DestroyWindow(window_);
    for (::HGDIOBJ object : {static_cast<::HGDIOBJ>(formFont_), static_cast<::HGDIOBJ>(greyBrush_),
                             static_cast<::HGDIOBJ>(linkBrush_)})
      ::DeleteObject(object);
    for (::HFONT font : fonts_) ::DeleteObject(font);
  }

  void ShowModal() {
    handlers_.Load();
    ::EnableWindow(setup_, FALSE);
    ::ShowWindow(window_, SW_SHOW);
    ::SetFocus(ok_);
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; either ends the loop, as closed_ does
    // after the message that set it.
    while (!closed_ && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
      // IsDialogMessageW supplies the handling of Tab, Enter and Esc, which a window that is no
      // real dialog would otherwise lack. What it or TakeHelpKey takes must not be dispatched
      // again.
      if (TakeHelpKey(&message) || ::IsDialogMessageW(window_, &message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    // Enabling the setup dialog comes before hiding the box: when the active window goes, Windows
    // looks for another to activate and passes over a disabled one, so another program could come
    // to the front.
    handlers_.Unload();
    ::EnableWindow(setup_, TRUE);
    ::ShowWindow(window_, SW_HIDE);
  }

 private:
  static TwipBox Box(const L::TwipRect& r) { return {r.left, r.top, r.width, r.height}; }

  void MakeLabel(int index) {
    const std::size_t i = static_cast<std::size_t>(index);
    const L::LabelLook& look = L::kLabel1[i];
    // Without SS_NOTIFY a static control lets the mouse through to its parent and reports no
    // clicks.
    const DWORD style = WS_CHILD | WS_VISIBLE | SS_NOTIFY | (look.centred ? SS_CENTER : SS_LEFT) |
                        (index == L::kLink ? WS_TABSTOP : 0);
    const ::HWND label = ::CreateWindowExW(
        0, L"STATIC", L"", style, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLabelId + index)),
        ::GetModuleHandleW(nullptr), nullptr);
    layout_.Place(label, Box(look.place));
    ::SetWindowSubclass(label, &AboutBox::LabelProc, 1, reinterpret_cast<DWORD_PTR>(this));
    labels_[i] = label;
  }
  // The fonts at the layout's scale, given to the labels and the button;
  // those they replace are deleted.
  void MakeFonts() {
    const double tpp = layout_.TwipsPerPixel();
    const ::HFONT oldForm = formFont_;
    // Each control gets its new font before the old one is deleted, so none is left holding a dead
    // handle; on the first call the old ones are null.
    formFont_ = MakeFont(L::kFormPoints, true, tpp);
    ::SendMessageW(ok_, WM_SETFONT, reinterpret_cast<WPARAM>(formFont_), TRUE);
    ::DeleteObject(oldForm);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
      const ::HFONT old = fonts_[i];
      fonts_[i] = MakeFont(L::kLabel1[i].points, L::kLabel1[i].bold, tpp);
      ::SendMessageW(labels_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[i]), TRUE);
      ::DeleteObject(old);
    }
  }
  int IndexOf(::HWND label) const {
    for (std::size_t i = 0; i < labels_.size(); ++i)
      if (labels_[i] == label) return static_cast<int>(i);
    return -1;
  }

  // AboutForm.
  HWND Handle() const override { return Ours(window_); }
  HWND SetupDialog() const override { return Ours(setup_); }
  void CentreOnScreen() override { CenterForm(window_); }
  void SetLabelText(int index, std::string_view text) override {
    ::SetWindowTextW(labels_.at(static_cast<std::size_t>(index)), Wide(std::string(text)).c_str());
  }
  void SetLinkLook(const L::LinkLook& look) override {
    // LabelColour reads look_ at the next paint, which the InvalidateRect below asks for. The
    // border belongs to the window's frame, so the style change shows only once SWP_FRAMECHANGED
    // has the frame worked out again.
    look_ = look;
    ::DeleteObject(linkBrush_);
    linkBrush_ = ::CreateSolidBrush(look.back);
    const ::HWND link = labels_[L::kLink];
    const LONG_PTR style = ::GetWindowLongPtrW(link, GWL_STYLE);
    ::SetWindowLongPtrW(link, GWL_STYLE, look.border ? style | WS_BORDER : style & ~WS_BORDER);
    ::SetWindowPos(link, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ::InvalidateRect(link, nullptr, TRUE);
  }
  void SetStatus(std::string_view text) override {
    ::SetWindowTextW(status_, Wide(std::string(text)).c_str());
  }
  // Only sets the flag: the handler that called it returns first, then ShowModal's loop ends and
  // the box is hidden.
  void Close() override { closed_ = true; }

  static LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    return static_cast<AboutBox*>(self)->OnMessage(hwnd, message, w, l);
  }
  LRESULT OnMessage(::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
      case WM_COMMAND:
        // Esc comes as IDCANCEL; the box has no Cancel button, only OK closes it.
        if (LOWORD(w) == IDOK) handlers_.OkClick();
        if (HIWORD(w) == STN_CLICKED) handlers_.Label1Click(LOWORD(w) - kLabelId);
        return 0;
      case WM_MOUSEMOVE:
        handlers_.PointerOver(AboutSpot::Background);
        return 0;
      case WM_CTLCOLORSTATIC:
        // A static control asks its parent for colours before it draws: w is its device context, l
        // its window, and the brush returned paints its background.
        return LabelColour(reinterpret_cast<::HDC>(w), reinterpret_cast<::HWND>(l));
      case WM_ERASEBKGND: {
        ::RECT client{};
        ::GetClientRect(hwnd, &client);
        ::FillRect(reinterpret_cast<::HDC>(w), &client, greyBrush_);
        return TRUE;
      }
      case WM_CLOSE:
        // Takes OK's path. DefWindowProcW would destroy the window while ShowModal still uses it.
        handlers_.OkClick();
        return 0;
      case WM_DPICHANGED:
        // Moved to a monitor of another scale: laid out again at its pixels.
        if (layout_.TakeDpiChange(hwnd, w, l)) MakeFonts();
        return 0;
      default:
        return ::DefWindowProcW(hwnd, message, w, l);
    }
  }
  LRESULT LabelColour(::HDC dc, ::HWND label) {
    const int index = IndexOf(label);
    if (index == L::kLink) {
      ::SetTextColor(dc, look_.text);
      ::SetBkColor(dc, look_.back);
      return reinterpret_cast<LRESULT>(linkBrush_);
    }
    // kWindowText stands for the system's text colour, looked up at each paint; a window outside
    // labels_ gets it too.
    const std::uint32_t colour =
        index < 0 ? L::kWindowText : L::kLabel1[static_cast<std::size_t>(index)].colour;
    ::SetTextColor(dc, colour == L::kWindowText ? ::GetSysColor(COLOR_WINDOWTEXT) : colour);
    // Transparent: the postal address lies partly under the product line.
    ::SetBkMode(dc, TRANSPARENT);
    // The null brush paints nothing, so the grey from WM_ERASEBKGND stays. It is a stock object
    // and needs no deletion.
    return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
  }

  // The labels: the pointer over them, and the link's keyboard.
  static LRESULT CALLBACK LabelProc(::HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                    DWORD_PTR self) {
    // Valid for as long as a label lives, since the destructor begins by destroying the window,
    // and its labels with it.
    auto& box = *reinterpret_cast<AboutBox*>(self);
    const bool link = box.IndexOf(hwnd) == L::kLink;
    switch (message) {
      case WM_MOUSEMOVE:
        box.handlers_.PointerOver(link ? AboutSpot::Link : AboutSpot::OtherLabel);
        break;
      case WM_SETCURSOR:
        if (!link) break;
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      case WM_GETDLGCODE:
        if (link) return DLGC_WANTCHARS;
        break;
      case WM_KEYDOWN:
        if (link && (w == VK_SPACE || w == VK_RETURN)) {
          box.handlers_.Label1Click(L::kLink);
          return 0;
        }
        break;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        if (link) box.handlers_.LinkFocus(message == WM_SETFOCUS);
        break;
      default:
        break;
    }
    // Clicks depend on this call: the static control's own procedure turns them into the
    // WM_COMMAND that OnMessage reads.
    return ::DefSubclassProc(hwnd, message, w, l);
  }

  AboutHandlers handlers_{*this};
  ::HWND setup_, status_;
  TwipLayout layout_;
  ::HWND window_ = nullptr, ok_ = nullptr;
  std::array<::HWND, 4> labels_{};
  std::array<::HFONT, 4> fonts_{};
  ::HFONT formFont_ = nullptr;
  ::HBRUSH greyBrush_ = nullptr, linkBrush_ = nullptr;
  // linkBrush_ must match look_.back, so SetLinkLook changes both together.
  L::LinkLook look_ = L::kLinkNormal;
  bool closed_ = false;
};

}  // namespace

void ShowAboutBox(void* setupDialog, void* statusLine) {
  AboutBox box(static_cast<::HWND>(setupDialog), static_cast<::HWND>(statusLine));
  box.ShowModal();
}

}  // namespace orbelune::win32
