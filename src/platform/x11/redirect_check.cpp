#include "platform/x11/redirect_check.h"

#include <xcb/composite.h>

#include <string>

#include "platform/x11/compositor_probe.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

bool Failed(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  XReply<xcb_generic_error_t> error(xcb_request_check(c, cookie));
  return error != nullptr;
}

}  // namespace

RedirectCheck::RedirectCheck(xcb_connection_t* c, int screen) : c_(c) {
  const xcb_query_extension_reply_t* composite = xcb_get_extension_data(c, &xcb_composite_id);
  if (!composite || !composite->present) return;
  XReply<xcb_composite_query_version_reply_t> version(
      xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr));
  usable_ = version && (version->major_version > 0 || version->minor_version >= 2);
  auto root = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screen && root.rem; ++i) xcb_screen_next(&root);
  if (usable_ && root.rem) probe_ = std::make_unique<CompositorProbe>(c, root.data->root);
  const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
  XReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
  if (atom) managerSelection_ = atom->atom;
}

RedirectCheck::~RedirectCheck() = default;

bool RedirectCheck::KeptOff(xcb_window_t window) {
  return usable_ && probe_ && Redirected(window) && !ManagerDraws() && RedirectedManually(window);
}

// A manager that owns its selection and holds the root's children: it
// draws the screen, the window's too.
bool RedirectCheck::ManagerDraws() { return ManagerRuns() && probe_->RedirectedByAnother(); }

// A compositing manager owns its selection while it runs.
bool RedirectCheck::ManagerRuns() {
  if (managerSelection_ == XCB_ATOM_NONE) return false;
  XReply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, managerSelection_), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

// Only a redirected window has a picture of its own to name.
bool RedirectCheck::Redirected(xcb_window_t window) {
  const xcb_pixmap_t picture = xcb_generate_id(c_);
  if (Failed(c_, xcb_composite_name_window_pixmap_checked(c_, window, picture))) return false;
  xcb_free_pixmap(c_, picture);
  return true;
}

// One client at a time may redirect a window manually.
bool RedirectCheck::RedirectedManually(xcb_window_t window) {
  if (Failed(c_, xcb_composite_redirect_window_checked(c_, window, XCB_COMPOSITE_REDIRECT_MANUAL)))
    return true;
  xcb_composite_unredirect_window(c_, window, XCB_COMPOSITE_REDIRECT_MANUAL);
  xcb_flush(c_);
  return false;
}

}  // namespace orbelune
