#include "hosts/qt/show_window_look.h"

#include <QPalette>
#include <QWidget>

namespace orbelune {

void MakeShowWindow(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  QPalette black = window.palette();
  black.setColor(QPalette::Window, Qt::black);
  window.setPalette(black);
  window.setAutoFillBackground(true);
  // F1 is one more key that ends the show, not a request for help.
  window.setProperty("orbeluneNoHelp", true);
  window.setFocusPolicy(Qt::StrongFocus);
  window.setMouseTracking(true);
}

}  // namespace orbelune
