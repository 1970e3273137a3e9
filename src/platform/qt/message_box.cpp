#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace orbelune {

int MsgBox(std::string_view prompt, int style, std::string_view caption) {
  QMessageBox box(style == MB_ICONEXCLAMATION ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                  QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size())),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName("orbeluneMessageBox");
  box.setWindowModality(Qt::ApplicationModal);
  // A message box must be usable even while the screen pointer is an hourglass.
  box.setCursor(Qt::ArrowCursor);
  box.exec();
  return IDOK;
}

}  // namespace orbelune
