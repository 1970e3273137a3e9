#include "platform/x11/whole_shape.h"

#include <xcb/shape.h>

#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

bool HasShape(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
  return shape && shape->present;
}

// A region of one rectangle that holds the whole window.
bool Whole(xcb_connection_t* c, xcb_shape_get_rectangles_cookie_t asked, int width, int height) {
  XReply<xcb_shape_get_rectangles_reply_t> reply(xcb_shape_get_rectangles_reply(c, asked, nullptr));
  if (!reply) return true;  // gone: nothing to keep
  const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply.get());
  return xcb_shape_get_rectangles_rectangles_length(reply.get()) == 1 && r->x <= 0 && r->y <= 0 &&
         r->x + r->width >= width && r->y + r->height >= height;
}

}  // namespace

void WatchShape(xcb_connection_t* c, xcb_window_t window) {
  if (!HasShape(c)) return;
  xcb_shape_select_input(c, window, 1);
  xcb_flush(c);
}

bool ShapeChanged(xcb_connection_t* c, const xcb_generic_event_t* event) {
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
  return shape && shape->present &&
         (event->response_type & 0x7f) == shape->first_event + XCB_SHAPE_NOTIFY;
}

bool ShapeWhole(xcb_connection_t* c, xcb_window_t window, int width, int height) {
  if (!HasShape(c)) return true;
  const auto ask = [&](xcb_shape_kind_t kind) { return xcb_shape_get_rectangles(c, window, kind); };
  const auto bounding = ask(XCB_SHAPE_SK_BOUNDING), clip = ask(XCB_SHAPE_SK_CLIP),
             input = ask(XCB_SHAPE_SK_INPUT);
  const bool whole = Whole(c, bounding, width, height);
  return Whole(c, clip, width, height) && Whole(c, input, width, height) && whole;
}

void MakeShapeWhole(xcb_connection_t* c, xcb_window_t window) {
  if (!HasShape(c)) return;
  for (const xcb_shape_kind_t kind : {XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_CLIP, XCB_SHAPE_SK_INPUT})
    xcb_shape_mask(c, XCB_SHAPE_SO_SET, kind, window, 0, 0, XCB_PIXMAP_NONE);
}

}  // namespace orbelune
