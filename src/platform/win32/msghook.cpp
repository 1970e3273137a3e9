#include "platform/msghook.h"

#include <set>

#include "platform/win32/windows_api.h"

#include <commctrl.h>

namespace orbelune {

// The watched window's procedure is subclassed: a message that is switched
// on goes to the owner's handler instead of the window (so WM_CLOSE never
// destroys it). Messages are dispatched only inside the program's yields.
struct Msghook::Impl {
  MessageHandler onMessage;
  ::HWND window = nullptr;
  std::set<std::int32_t> messages;

  static LRESULT CALLBACK Procedure(::HWND hwnd, UINT message, WPARAM w, LPARAM l,
                                    UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<Impl*>(data);
    if (self->messages.count(static_cast<std::int32_t>(message)) != 0) {
      const MessageHandler handler = self->onMessage;  // the owner may go inside
      handler(static_cast<std::int32_t>(message));
      return 0;
    }
    return ::DefSubclassProc(hwnd, message, w, l);
  }
  void Unhook() {
    if (window != nullptr && ::IsWindow(window))
      ::RemoveWindowSubclass(window, &Impl::Procedure, 1);
    window = nullptr;
  }
};

Msghook::Msghook(MessageHandler onMessage) : impl_(std::make_unique<Impl>()) {
  impl_->onMessage = std::move(onMessage);
}

Msghook::~Msghook() { impl_->Unhook(); }

void Msghook::SetHwnd(HWND window) {
  impl_->Unhook();
  if (window == 0) return;
  impl_->window = win32::Native(window);
  ::SetWindowSubclass(impl_->window, &Impl::Procedure, 1, reinterpret_cast<DWORD_PTR>(impl_.get()));
}

void Msghook::SetMessage(std::int32_t message, bool on) {
  if (on)
    impl_->messages.insert(message);
  else
    impl_->messages.erase(message);
}

}  // namespace orbelune
