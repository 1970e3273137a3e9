/*
 * Holds the Composite overlay window and keeps one window of its own on top inside it. FindOverlay
 * holds the overlay just long enough to learn its id and select its events, while an OverlayCover
 * holds it for its whole life. Each successful HoldOverlay needs one matching release, given by
 * FindOverlay itself or by the destructor. If the overlay cannot be had, the cover stays empty and
 * its methods do nothing.
 */
#include "platform/x11/overlay_cover.h"

#include <xcb/composite.h>

#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

xcb_window_t HoldOverlay(xcb_connection_t* c, xcb_window_t root) {
  const xcb_query_extension_reply_t* composite = xcb_get_extension_data(c, &xcb_composite_id);
  if (!composite || !composite->present) return XCB_WINDOW_NONE;
  // Composite expects the version to be negotiated before its other requests. The overlay requests
  // arrived in 0.3, so a server answering 0.2 yields none.
  XReply<xcb_composite_query_version_reply_t> version(
      xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr));
  if (!version || (version->major_version == 0 && version->minor_version < 3)) return XCB_WINDOW_NONE;
  XReply<xcb_composite_get_overlay_window_reply_t> overlay(
      xcb_composite_get_overlay_window_reply(c, xcb_composite_get_overlay_window(c, root), nullptr));
  return overlay ? overlay->overlay_win : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// The mask belongs to this connection alone and replaces what it had selected on the overlay
// before.
void WatchChildren(xcb_connection_t* c, xcb_window_t overlay) {
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, overlay, XCB_CW_EVENT_MASK, &mask);
}

}  // namespace

xcb_window_t FindOverlay(xcb_connection_t* c, xcb_window_t root) {
  const xcb_window_t overlay = HoldOverlay(c, root);
  if (overlay == XCB_WINDOW_NONE) return overlay;
  // Held by a compositing manager, it stays, and windows put into it are
  // seen coming; held by nobody else, it goes with the watch.
  WatchChildren(c, overlay);
  xcb_composite_release_overlay_window(c, root);
  xcb_flush(c);
  return overlay;
}

OverlayCover::OverlayCover(xcb_connection_t* c, xcb_window_t root, std::uint16_t width,
                           std::uint16_t height)
    : c_(c), root_(root), overlay_(HoldOverlay(c, root)) {
  if (overlay_ == XCB_WINDOW_NONE) return;
  id_ = xcb_generate_id(c);
  // In mask-bit order: background pixel 0, then override-redirect on.
  const std::uint32_t values[] = {0, 1};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, id_, overlay_, 0, 0, width, height, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  // Its other children are seen coming, to be covered again.
  WatchChildren(c, overlay_);
  xcb_map_window(c, id_);
  xcb_flush(c);
}

void OverlayCover::Raise() {
  if (id_ == XCB_WINDOW_NONE) return;
  const std::uint32_t mode = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(c_, id_, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
  xcb_flush(c_);
}

OverlayCover::~OverlayCover() {
  // Nothing was held or created in this case, so there is nothing to give back. Otherwise the
  // cover is destroyed before the hold on its parent is released.
  if (overlay_ == XCB_WINDOW_NONE) return;
  xcb_destroy_window(c_, id_);
  xcb_composite_release_overlay_window(c_, root_);
  xcb_flush(c_);
}

}  // namespace orbelune
