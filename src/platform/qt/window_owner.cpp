// SetWindowWord with GWW_HWNDPARENT: the owner of one of the program's own
// top-level windows is its transient parent, which keeps it in front of the
// owner (the window manager reads WM_TRANSIENT_FOR from it).
#include <QGuiApplication>
#include <QWindow>

#include "platform/user.h"

namespace orbelune {
namespace {

QWindow* OwnWindow(HWND id) {
  if (id == 0) return nullptr;
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (window->handle() && window->winId() == id) return window;
  }
  return nullptr;
}

}  // namespace

HWND SetWindowWord(HWND window, int index, HWND value) {
  QWindow* owned = OwnWindow(window);
  if (!owned || index != GWW_HWNDPARENT) return 0;
  QWindow* owner = OwnWindow(value);
  if (value != 0 && !owner) return 0;  // the owner must be a window of ours
  const QWindow* previous = owned->transientParent();
  const HWND previousId = previous ? static_cast<HWND>(previous->winId()) : 0;
  owned->setTransientParent(owner);
  return previousId;
}

}  // namespace orbelune
