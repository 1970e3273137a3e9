/*
 * Holds the active window in a QPointer, so one deleted or hidden before the destructor runs is
 * left alone.
 */
#include "platform/qt/keyboard_return.h"

#include <QApplication>

namespace orbelune {

void ReturnKeyboardTo(QWidget* window) {
  if (!window || !window->isVisible()) return;
  window->raise();
  window->activateWindow();
}

KeyboardReturn::KeyboardReturn() : window_(QApplication::activeWindow()) {}

KeyboardReturn::~KeyboardReturn() { ReturnKeyboardTo(window_); }

}  // namespace orbelune
