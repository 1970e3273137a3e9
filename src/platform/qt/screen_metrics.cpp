#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/user.h"

namespace orbelune {

int GetSystemMetrics(int index) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  // Qt measures the screen in device-independent units; the show wants pixels.
  const QSize size = screen->geometry().size() * screen->devicePixelRatio();
  if (index == SM_CXSCREEN) return size.width();
  if (index == SM_CYSCREEN) return size.height();
  return 0;
}

}  // namespace orbelune
