/*
 * Centres a window on its screen by way of 16-bit offsets in twips, 1440 to the inch. CenterForm
 * turns pixel sizes into twips, CenterOffsets halves the differences, and the result goes back to
 * pixels from the screen's own corner.
 */
#include "startup/center_form.h"

#include <QScreen>
#include <QWidget>

#include "core/convert.h"

namespace orbelune {
namespace {

std::int16_t HalfOf(double difference) {
  return ToInt16(IntDiv(ToInt32(difference), 2));
}

}  // namespace

TwipOffsets CenterOffsets(double screenWidth, double screenHeight, double windowWidth,
                          double windowHeight) {
  const std::int16_t top = HalfOf(screenHeight - windowHeight);
  const std::int16_t left = HalfOf(screenWidth - windowWidth);
  // A window larger than the screen starts at its left or top edge.
  return {static_cast<std::int16_t>(left < 0 ? 0 : left),
          static_cast<std::int16_t>(top < 0 ? 0 : top)};
}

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
  if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
  // At 15 twips a pixel, a 400 pixel frame on a 1920 pixel screen gives (28800 - 6000) / 2 = 11400
  // twips, or 760 pixels.
  window.move(screenRect.left() + static_cast<int>(offsets.left / tpp),
              screenRect.top() + static_cast<int>(offsets.top / tpp));
}

}  // namespace orbelune
