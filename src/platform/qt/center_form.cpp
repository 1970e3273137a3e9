/*
 * Centres a window by scaling the pixel sizes of screen and frame up to twips, letting
 * CenterOffsets work out left and top, and scaling those back down to pixels relative to the
 * window's own screen.
 */
#include "platform/qt/center_form.h"

#include <QScreen>
#include <QWidget>

#include "platform/center_offsets.h"

namespace orbelune {

double TwipsPerPixel(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

void CenterForm(QWidget& window) {
  const double tpp = TwipsPerPixel(window);
  const QScreen* screen = window.screen();
  const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 640, 480);
  const QRect frame = window.frameGeometry();
  const TwipOffsets offsets = CenterOffsets(screenRect.width() * tpp, screenRect.height() * tpp,
                                            frame.width() * tpp, frame.height() * tpp);
  // Checked only after the offsets are computed, so an overflow raises even for a window that
  // would not be moved.
  if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
  window.move(screenRect.left() + static_cast<int>(offsets.left / tpp),
              screenRect.top() + static_cast<int>(offsets.top / tpp));
}

}  // namespace orbelune
