#include "hosts/frm_show.h"

#include "hosts/qt/frm_show_window.h"

namespace orbelune {

void ShowFrmShowModal() {
  // The window lives until the frame loop has returned, so a close inside
  // one of the loop's yields only hides it.
  FrmShow form;
  form.ShowModal();
}

}  // namespace orbelune
