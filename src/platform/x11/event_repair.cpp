/*
 * Takes one X event, names the window it concerns, and queues the requests that undo the change it
 * reports. RepairFromEvent does not compare the event's window with place.window, so the caller
 * has to pick the place by the id RepairableWindow returns. No state is kept between calls.
 */
#include "platform/x11/event_repair.h"

#include <xcb/shape.h>

#include "platform/x11/compositor_picture.h"
#include "platform/x11/whole_shape.h"

namespace orbelune {
namespace {

const xcb_configure_notify_event_t* Configure(const xcb_generic_event_t* event) {
  // The exact comparison leaves out events sent with SendEvent, whose type carries the extra bit
  // 0x80.
  return event->response_type == XCB_CONFIGURE_NOTIFY
             ? reinterpret_cast<const xcb_configure_notify_event_t*>(event)
             : nullptr;
}

bool OutOfPlace(const xcb_configure_notify_event_t& e, const GuardedPlace& p) {
  return e.x != p.x || e.y != p.y || e.width != p.width || e.height != p.height || e.border_width != 0;
}

}  // namespace

xcb_window_t RepairableWindow(xcb_connection_t* c, const xcb_generic_event_t* event) {
  if (const auto* e = Configure(event)) return e->window;
  if (ShapeChanged(c, event))
    return reinterpret_cast<const xcb_shape_notify_event_t*>(event)->affected_window;
  return XCB_WINDOW_NONE;
}

void RepairFromEvent(xcb_connection_t* c, const xcb_generic_event_t* event, const GuardedPlace& place) {
  if (const auto* e = Configure(event)) {
    if (!OutOfPlace(*e, place)) return;
    if (e->border_width != 0) Widen(c, place.window, place.width);
    // The values must follow the order of the mask bits. A negative x such as -5 is sign-extended
    // to 0xFFFFFFFB, whose low 16 bits the server reads as -5.
    const std::uint32_t values[] = {static_cast<std::uint32_t>(place.x), static_cast<std::uint32_t>(place.y),
                                    place.width, place.height, 0};
    xcb_configure_window(c, place.window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_BORDER_WIDTH,
                         values);
  } else if (ShapeChanged(c, event)) {
    MakeShapeWhole(c, place.window);
  } else {
    return;
  }
  xcb_flush(c);
}

}  // namespace orbelune
