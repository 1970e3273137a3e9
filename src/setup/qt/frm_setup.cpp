#include "setup/frm_setup.h"

#include <QEventLoop>
#include <QWindow>

#include "platform/taskbar.h"
#include "platform/user.h"
#include "setup/qt/setup_dialog.h"

namespace orbelune {

void ShowFrmSetupModal(std::uint32_t owner) {
  SetupDialog dialog;
  dialog.Load();
  // A window of another program that asked for the settings: the dialog is
  // its transient, in front of it.
  if (owner != 0 && IsWindow(owner) != 0) {
    dialog.winId();
    if (QWindow* foreign = QWindow::fromWinId(static_cast<WId>(owner)))
      dialog.windowHandle()->setTransientParent(foreign);
  }
  // The dialog is the program's only window here, so nothing needs blocking;
  // an application-modal dialog would keep the test run's window (a window of
  // its own, opened from the dialog) from ever getting the keyboard.
  QEventLoop untilClosed;
  QObject::connect(&dialog, &QDialog::finished, &untilClosed, &QEventLoop::quit);
  // Like the show window, the dialog is left out of the taskbar and pager.
  KeepOffTaskbar(static_cast<HWND>(dialog.winId()));
  dialog.show();
  dialog.activateWindow();
  untilClosed.exec();
}

}  // namespace orbelune
