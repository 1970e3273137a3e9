#pragma once
// Watches a window, usually another program's, for a change of size and for
// its end. The owner is told inside a yield to the window system.
#include <functional>
#include <memory>

#include "platform/window_handle.h"

namespace orbelune {

class WindowWatch {
 public:
  enum class Change { Resized, Destroyed };
  using ChangeHandler = std::function<void(Change)>;

  // A window that does not exist (any more) is reported destroyed in the next
  // yield.
  WindowWatch(HWND window, ChangeHandler onChange);
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelune
