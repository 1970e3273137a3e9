#include "hosts/frm_show.h"

#include "hosts/qt/frm_show_window.h"
#include "hosts/wayland/wayland_show_choice.h"
#include "hosts/wayland/wayland_show_form.h"
#include "platform/x11/qt_connection.h"

namespace orbelune {

bool ShowFrmShowModal() {
  // On Wayland our own host, where the compositor lets it cover the screen
  // (wayland_show_choice.h).
  if (auto client = WaylandShowClient()) {
    WaylandShowForm form(std::move(client));
    return form.ShowModal();
  }
  bool started = false;
  {
    // The window lives until the frame loop has returned, so a close inside
    // one of the loop's yields only hides it.
    FrmShow form;
    started = form.ShowModal();
  }
  // The windows are gone from the server when the show returns (a second
  // show, or the setup dialog's next test run, looks for them). The toolkit
  // sends their destruction with its next requests, which the release of a
  // picture of its own used to send at once; the show's windows have none.
  SyncToolkitConnection();
  return started;
}

}  // namespace orbelune
