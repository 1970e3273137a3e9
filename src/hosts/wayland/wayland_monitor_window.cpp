/*
 * Ties a cover surface to its flight for the window's lifetime.
 */
#include "hosts/wayland/wayland_monitor_window.h"

#include "hosts/wayland/wayland_show_form.h"

namespace orbelune {

WaylandMonitorWindow::WaylandMonitorWindow(WaylandShowForm& form, const ShowArea& area, int number,
                                           CoverSurface* surface)
    : form_(form), area_(area), target_(number) {
  target_.Lead(surface);
}

WaylandMonitorWindow::~WaylandMonitorWindow() {
  Release();
  // The form lists its windows by raw pointer, and ChangedMonitors would otherwise call into a
  // destroyed one.
  form_.Forget(this);
}

}  // namespace orbelune
