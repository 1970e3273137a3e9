// The window's own state, read each time: shown with every parent, and its
// top-level window not minimised. Both are answered by the window manager of
// this session without any message. A hidden window shown again is repainted,
// and that message ends the wait of a run that was waiting for it.
#include "platform/view_watch.h"

#include "platform/win32/windows_api.h"

namespace orbelune {

struct ViewWatch::Impl {
  ::HWND window;
};

ViewWatch::ViewWatch(HWND window) : impl_(std::make_unique<Impl>(Impl{win32::Native(window)})) {}

ViewWatch::~ViewWatch() = default;

bool ViewWatch::Viewable() const {
  const ::HWND w = impl_->window;
  return ::IsWindowVisible(w) && !::IsIconic(::GetAncestor(w, GA_ROOT));
}

}  // namespace orbelune
