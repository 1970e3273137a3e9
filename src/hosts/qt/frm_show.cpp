#include "hosts/frm_show.h"

#include "hosts/qt/frm_show_window.h"
#include "hosts/wayland/wayland_show_choice.h"
#include "hosts/wayland/wayland_show_form.h"
#include "platform/x11/qt_connection.h"

namespace orbelune {

void ShowFrmShowModal() {
  if (auto client = WaylandShowClient()) {
    WaylandShowForm form(std::move(client));
    form.ShowModal();
    return;
  }
  {
    // The window lives until the frame loop has returned, so a close inside
    // one of the loop's yields only hides it.
    FrmShow form;
    form.ShowModal();
  }
  // The windows are gone from the server when the show returns (a second
  // show, or the setup dialog's next test run, looks for them). The toolkit
  // sends their destruction with its next requests, which the release of a
  // picture of its own used to send at once; the show's windows have none.
  SyncToolkitConnection();
}

}  // namespace orbelune
