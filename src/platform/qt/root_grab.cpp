/*
 * Takes and drops the two grabs on the caller's connection, waiting for the server's answers so
 * that the outcome is settled on return; no state is kept.
 */
#include "platform/qt/root_grab.h"

#include "platform/x11/x_reply.h"

namespace orbelune {

bool GrabRoot(xcb_connection_t* c, xcb_window_t root) {
  XReply<xcb_grab_keyboard_reply_t> keyboard(xcb_grab_keyboard_reply(
      c, xcb_grab_keyboard(c, 1, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
      nullptr));
  constexpr std::uint16_t kPointerEvents =
      XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
      XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
  XReply<xcb_grab_pointer_reply_t> pointer(xcb_grab_pointer_reply(
      c,
      xcb_grab_pointer(c, 1, root, kPointerEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                       XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
      nullptr));
  // A missing reply counts as a refusal; a grab that succeeded alone stays held although the
  // result is false.
  return keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS && pointer &&
         pointer->status == XCB_GRAB_STATUS_SUCCESS;
}

void UngrabRoot(xcb_connection_t* c) {
  // Ungrabs get no reply; the server handles requests in order, so the focus reply below proves
  // both done.
  xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
  xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
  // A round trip: another program asking right after us gets the keyboard.
  XReply<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace orbelune
