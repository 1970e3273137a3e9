/*
 * Answers a request for the full-screen show with a message box.
 */
#include "hosts/frm_show.h"
#include "platform/message_box.h"
namespace orbelune {
void ShowFrmShowModal() { MsgBox("The full-screen show is not built yet.", MB_OK, "Orbelune"); }
}  // namespace orbelune
