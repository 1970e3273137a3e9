/*
 * Shows a modal message box with one button, tells whether anybody could answer one, and closes
 * those still open. The object name given to each box is how the closing pass finds it again.
 * While a show runs, no box opens and the text goes to standard error.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/qt/dialog_owner.h"
#include "platform/qt/keyboard_return.h"
#include "platform/screen_saver_window.h"

namespace orbelune {

int MsgBox(std::string_view prompt, int style, std::string_view caption, HWND owner) {
  if (ScreenSaverRunning()) {
    // A string_view need not end in a null byte, so the precision bounds each read.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(prompt.size()), prompt.data());
    return IDOK;
  }
  const DialogOwner dialogOwner(owner);
  QWidget* parent = dialogOwner.widget() ? dialogOwner.widget() : QApplication::activeWindow();
  QMessageBox box(style == MB_ICONEXCLAMATION ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                  QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size())),
                  QMessageBox::Ok, parent);
  dialogOwner.Attach(box);
  box.setObjectName("orbeluneMessageBox");
  box.setWindowModality(Qt::ApplicationModal);
  // A message box must be usable even while the screen pointer is an hourglass.
  box.setCursor(Qt::ArrowCursor);
  const KeyboardReturn back;
  box.exec();
  return IDOK;
}

bool SomeoneCanAnswerBoxes() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!wayland || !*wayland) return true;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) return true;
  // This open fails when the process has no controlling terminal.
  const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return false;
  ::close(terminal);
  return true;
}

void CloseMessageBoxes() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(window);
    // done() ends the loop inside exec(), so the waiting MsgBox returns IDOK and destroys the box
    // itself.
    if (box && box->objectName() == "orbeluneMessageBox" && box->isVisible())
      box->done(QMessageBox::Ok);
  }
}

}  // namespace orbelune
