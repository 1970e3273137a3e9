/*
 * Keeps the shared pointer state and rebuilds Qt's override cursor from it whenever the screen
 * shape is set.
 */
#include "platform/pointer.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/qt/pointer_state.h"

namespace orbelune {

PointerState& ThePointerState() {
  static PointerState state;
  return state;
}

void ApplyPointerState() {
  const PointerState& s = ThePointerState();
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  // Hiding outranks the hourglass: at count -1 an Hourglass screen shows nothing, and at 0 the
  // hourglass is back.
  if (s.displayCount < 0)
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  else if (s.screen == PointerShape::Hourglass)
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void SetScreenPointer(PointerShape shape) {
  ThePointerState().screen = shape;
  ApplyPointerState();
}

PointerShape ScreenPointer() { return ThePointerState().screen; }

}  // namespace orbelune
