#include "platform/pointer.h"

#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {
PointerShape gShape = PointerShape::Default;
}

// The hourglass is shown now and stays while the program is busy; windows
// that set their own pointer (WM_SETCURSOR) show the default again once the
// shape is back to Default.
void SetScreenPointer(PointerShape shape) {
  gShape = shape;
  ::SetCursor(::LoadCursorW(nullptr, shape == PointerShape::Hourglass ? IDC_WAIT : IDC_ARROW));
}

PointerShape ScreenPointer() { return gShape; }

}  // namespace orbelune
