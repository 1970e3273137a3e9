#include "hosts/qt/show_window_look.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace orbelune {

void MakeShowWindow(QWidget& window) {
  // No X11 window manager places, frames, stacks or reparents it: the show
  // keeps itself over everything (StackGuard), as screen lockers' windows do.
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

// On X11 the window lies exactly where it was placed and asks the window
// manager for nothing: a window that bypasses the manager and still asks it
// to make it full screen is one the manager cannot honour (weston's X window
// manager aborts on it, taking Xwayland and every X client with it). A
// Wayland compositor places nothing by position: it is asked to make the
// window full screen on the output of the window's screen.
void ShowOverMonitor(QWidget& window) {
  if (QGuiApplication::platformName().startsWith("wayland"))
    window.showFullScreen();
  else
    window.show();
}

}  // namespace orbelune
