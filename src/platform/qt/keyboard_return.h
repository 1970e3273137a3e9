#pragma once
// Gives the keyboard back to the window that had it once a window opened over
// it (a modal dialog, a chooser, a message box, the help window) has closed.
// A window manager does that by itself; without one (a minimal session, a
// bare X server) the X focus falls to the root window when the window that
// had it goes away, and keys reach no window of the program any more.
//
//   {
//     const KeyboardReturn back;  // remembers the active window
//     dialog.exec();
//   }                             // that window is active again
#include <QPointer>
#include <QWidget>

namespace orbelune {

// Makes `window` the active window again (and raises it), when it still
// exists and is shown.
void ReturnKeyboardTo(QWidget* window);

class KeyboardReturn {
 public:
  KeyboardReturn();
  ~KeyboardReturn();
  KeyboardReturn(const KeyboardReturn&) = delete;
  KeyboardReturn& operator=(const KeyboardReturn&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace orbelune
