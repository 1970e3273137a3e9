#include "platform/x11/compositor_probe.h"

#include <xcb/composite.h>

#include "platform/x11/x_reply.h"

namespace orbelune {

CompositorProbe::CompositorProbe(xcb_connection_t* c, xcb_window_t root) : c_(c), probe_(xcb_generate_id(c)) {
  // Override-redirect, so that no window manager takes it for a window to
  // frame; never mapped, so nobody sees it.
  const std::uint32_t overrideRedirect = 1;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe_, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
  xcb_flush(c);
}

CompositorProbe::~CompositorProbe() {
  xcb_destroy_window(c_, probe_);
  xcb_flush(c_);
}

bool CompositorProbe::RedirectedByAnother() {
  XReply<xcb_generic_error_t> refused(xcb_request_check(
      c_, xcb_composite_redirect_window_checked(c_, probe_, XCB_COMPOSITE_REDIRECT_MANUAL)));
  if (refused) return true;
  xcb_composite_unredirect_window(c_, probe_, XCB_COMPOSITE_REDIRECT_MANUAL);
  xcb_flush(c_);
  return false;
}

}  // namespace orbelune
