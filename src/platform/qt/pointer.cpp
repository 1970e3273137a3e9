#include "platform/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace orbelune {
namespace {
PointerShape gShape = PointerShape::Default;
}

void SetScreenPointer(PointerShape shape) {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (shape == PointerShape::Hourglass) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  gShape = shape;
}

PointerShape ScreenPointer() { return gShape; }

}  // namespace orbelune
