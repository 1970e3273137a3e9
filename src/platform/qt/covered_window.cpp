#include "platform/qt/covered_window.h"

namespace orbelune {

// The surface tells this window when it stops presenting directly, and it
// does so as it goes: its children go while this is still a whole
// CoveredWindow, not from the toolkit's widget destructor, by which time
// only a QWidget would be left to tell.
CoveredWindow::~CoveredWindow() {
  const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  qDeleteAll(children);
}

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
