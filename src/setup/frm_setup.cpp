/*
 * Loads the dialog, then blocks in exec until it closes.
 */
#include "setup/frm_setup.h"

#include "setup/setup_dialog.h"

namespace orbelune {

void ShowFrmSetupModal() {
  SetupDialog dialog;
  dialog.Load();
  dialog.exec();
}

}  // namespace orbelune
