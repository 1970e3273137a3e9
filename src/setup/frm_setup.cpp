#include "setup/frm_setup.h"
#include "platform/message_box.h"
namespace orbelune {
void ShowFrmSetupModal() { MsgBox("The setup dialog is not built yet.", MB_OK, "Orbelune Setup"); }
}  // namespace orbelune
