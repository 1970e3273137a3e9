/*
 * Creates form windows and routes their messages to a handler together with its form object.
 * CreateFormWindow registers the class if needed and passes a heap-allocated Binding as the
 * creation parameter. Dispatch stores it in the window's user data at WM_NCCREATE, looks it up for
 * later messages and frees it at WM_NCDESTROY.
 */
#include "platform/win32/window_class.h"

#include "platform/win32/resource_ids.h"

namespace orbelune::win32 {
namespace {

struct Binding {
  void* form;
  FormHandler handler;
};

LRESULT CALLBACK Dispatch(::HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  const auto* binding = reinterpret_cast<const Binding*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, when no binding is
  // stored yet.
  if (binding == nullptr) return ::DefWindowProcW(window, message, w, l);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // Copied and freed before the handler runs, so the binding is not touched after the handler
    // returns, even if the handler deletes the form.
    const Binding last = *binding;
    delete binding;
    return last.handler(last.form, window, message, w, l);
  }
  return binding->handler(binding->form, window, message, w, l);
}

// The program's icon at a size the system asks for (none in a program without
// it, such as a test).
::HICON ProgramIcon(HINSTANCE instance, int sizeMetric) {
  const int size = ::GetSystemMetrics(sizeMetric);
  // LR_SHARED leaves the icon to the system, so it must not be destroyed here.
  return static_cast<::HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(ORBELUNE_ICON), IMAGE_ICON,
                                           size, size, LR_SHARED));
}

void RegisterOnce(const wchar_t* className) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  // Registering a name twice in one module fails, so an existing class is kept as it is.
  if (::GetClassInfoExW(instance, className, &existing)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  // Without CS_DBLCLKS the window would get no double-click messages.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &Dispatch;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = ProgramIcon(instance, SM_CXICON);
  wc.hIconSm = ProgramIcon(instance, SM_CXSMICON);
  wc.hbrBackground = static_cast<::HBRUSH>(::GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = className;
  ::RegisterClassExW(&wc);
}

}  // namespace

::HWND CreateFormWindow(const wchar_t* className, const wchar_t* caption, DWORD style,
                        DWORD exStyle, ::HWND parent, void* form, FormHandler handler, int width,
                        int height) {
  RegisterOnce(className);
  auto* binding = new Binding{form, handler};
  ::HWND window = ::CreateWindowExW(exStyle, className, caption, style, 0, 0, width, height, parent,
                                    nullptr, ::GetModuleHandleW(nullptr), binding);
  // A window that failed after WM_NCCREATE has freed the binding already; one
  // that failed before leaks these few bytes once.
  return window;
}

}  // namespace orbelune::win32
