#include "about/win32/about_box.h"

#include <string>

#include "about/about_hints.h"
#include "about/about_texts.h"
#include "core/error_trap.h"
#include "platform/shell.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/window_class.h"
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {
namespace {

enum : int { kLink = 10, kOk = IDOK };

struct AboutBox {
  ::HWND setup, status, window = nullptr, link = nullptr;
  HFONT font = nullptr, linkFont = nullptr;
  bool closed = false;

  void Hint(AboutSpot spot) {
    const AboutHint hint = HintFor(spot);
    ::SetWindowTextW(status, Wide(std::string(hint.status)).c_str());
  }
  void OpenLink() {
    ErrorTrap::Silent()([&] {
      ShellExecuteA(Ours(window), "open", kMakerWebPage, "", "", SW_SHOWNORMAL);
    });
  }
};

::HWND Label(::HWND parent, const std::string& text, int x, int y, int w, int h, int id,
             DWORD style, HFONT font) {
  const ::HWND label = ::CreateWindowExW(
      0, L"STATIC", Wide(text).c_str(), WS_CHILD | WS_VISIBLE | SS_NOTIFY | style, x, y, w, h,
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr),
      nullptr);
  ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return label;
}

LRESULT Message(void* self, ::HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  auto& box = *static_cast<AboutBox*>(self);
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(w) == kOk || LOWORD(w) == IDCANCEL) box.closed = true;
      if (LOWORD(w) == kLink && HIWORD(w) == STN_CLICKED) box.OpenLink();
      return 0;
    case WM_SETCURSOR: {
      const auto under = reinterpret_cast<::HWND>(w);
      if (HIWORD(l) == WM_MOUSEMOVE)
        box.Hint(under == box.link ? AboutSpot::Link
                 : under == hwnd   ? AboutSpot::Background
                                   : AboutSpot::OtherLabel);
      if (under == box.link) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      return ::DefWindowProcW(hwnd, message, w, l);
    }
    case WM_CTLCOLORSTATIC:
      ::SetBkMode(reinterpret_cast<::HDC>(w), TRANSPARENT);
      if (reinterpret_cast<::HWND>(l) == box.link)
        ::SetTextColor(reinterpret_cast<::HDC>(w), RGB(0, 0, 0xC0));
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    case WM_ERASEBKGND: {
      ::RECT client{};
      ::GetClientRect(hwnd, &client);
      ::FillRect(reinterpret_cast<::HDC>(w), &client, ::GetSysColorBrush(COLOR_BTNFACE));
      return TRUE;
    }
    case WM_CLOSE:
      box.closed = true;
      return 0;
    default:
      return ::DefWindowProcW(hwnd, message, w, l);
  }
}

}  // namespace

void ShowAboutBox(void* dialog, void* statusLine) {
  const auto setupDialog = static_cast<::HWND>(dialog);
  AboutBox box{setupDialog, static_cast<::HWND>(statusLine)};
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  ::RECT frame{0, 0, 360, 200};
  ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  box.window = CreateFormWindow(L"OrbeluneAbout", Wide(kAboutCaption).c_str(), style,
                                WS_EX_DLGMODALFRAME, setupDialog, &box, &Message,
                                frame.right - frame.left, frame.bottom - frame.top);
  box.font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW underlined{};
  ::GetObjectW(box.font, sizeof(underlined), &underlined);
  underlined.lfUnderline = TRUE;
  box.linkFont = ::CreateFontIndirectW(&underlined);
  Label(box.window, kProductLine, 16, 12, 328, 48, 11, SS_CENTER, box.font);
  Label(box.window, kMakerAddress, 16, 68, 160, 48, 12, 0, box.font);
  Label(box.window, kMakerEmail, 184, 68, 160, 16, 13, 0, box.font);
  box.link = Label(box.window, kMakerWebAddress, 184, 88, 160, 16, kLink, 0, box.linkFont);
  const ::HWND ok = ::CreateWindowExW(0, L"BUTTON", L"OK",
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140,
                                      156, 80, 26, box.window,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOk)),
                                      ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(box.font), FALSE);
  // Centred over the setup dialog, which waits behind it.
  ::RECT owner{}, mine{};
  ::GetWindowRect(setupDialog, &owner);
  ::GetWindowRect(box.window, &mine);
  ::SetWindowPos(box.window, nullptr,
                 (owner.left + owner.right - (mine.right - mine.left)) / 2,
                 (owner.top + owner.bottom - (mine.bottom - mine.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
  ::EnableWindow(setupDialog, FALSE);
  ::ShowWindow(box.window, SW_SHOW);
  ::SetFocus(ok);
  MSG message{};
  while (!box.closed && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TakeHelpKey(&message) || ::IsDialogMessageW(box.window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ::EnableWindow(setupDialog, TRUE);
  ::DestroyWindow(box.window);
  ::DeleteObject(box.linkFont);
  ::SetForegroundWindow(setupDialog);
}

}  // namespace orbelune::win32
