#include "hosts/qt/show_window_look.h"

#include <QPalette>
#include <QWidget>

namespace orbelune {

void MakeShowWindow(QWidget& window) {
  // No window manager places, frames, stacks or reparents it: the show keeps
  // itself over everything (StackGuard), as screen lockers' windows do.
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                        Qt::X11BypassWindowManagerHint);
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
