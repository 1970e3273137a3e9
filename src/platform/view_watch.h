#pragma once
// Whether one of our windows can be seen at all: it and every window it lies
// in are shown (on X11, "viewable"). A preview whose settings window is
// minimised, or on a page that is not shown, is not; a window merely covered
// by others still is (under a compositing manager nobody can tell otherwise).
//
//   ViewWatch view(window);
//   if (!view.Viewable()) WaitForEvents(1.0);  // the change ends that wait
//
// Asking costs nothing: on X11 the answer is kept up to date from the
// server's map, unmap and reparent events on the window and its ancestors,
// which reach us inside a yield; on Windows the window's own state is read.
// Where nothing can be told (no display, no window) it is viewable.
#include <memory>

#include "platform/window_handle.h"

namespace orbelune {

class ViewWatch {
 public:
  explicit ViewWatch(HWND window);
  ~ViewWatch();
  ViewWatch(const ViewWatch&) = delete;
  ViewWatch& operator=(const ViewWatch&) = delete;

  bool Viewable() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelune
