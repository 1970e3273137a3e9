#include "platform/qt/covered_window.h"

namespace orbelune {

// A window painted on screen has no backing store; its children would paint
// on screen too, which the covering surface does anyway.
void CoveredWindow::SetCovered(bool covered) {
  if (covered == testAttribute(Qt::WA_PaintOnScreen)) return;
  setAttribute(Qt::WA_PaintOnScreen, covered);
  setAttribute(Qt::WA_OpaquePaintEvent, covered);
  if (!covered) update();
}

// Painted on screen, the window has nothing to paint with.
QPaintEngine* CoveredWindow::paintEngine() const {
  return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
}

}  // namespace orbelune
