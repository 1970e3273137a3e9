// SetForegroundWindow on X11: the window manager is asked to activate the
// window (_NET_ACTIVE_WINDOW, as a pager asks); without one, the window is
// raised and given the keyboard directly.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "platform/user.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

// The 0 makes the server create a name it does not know yet, so none comes back only when the
// request itself fails.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const XReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                            nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A window manager following the ICCCM owns the selection WM_S0 for screen 0, so an owner means
// one is running.
bool Managed(xcb_connection_t* c) {
  const xcb_atom_t manager = Atom(c, "WM_S0");
  if (manager == XCB_ATOM_NONE) return false;
  const XReply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

// Waits for the server's verdict, so the cookie must come from a _checked request. The caller owns
// the returned error, and freeing null is harmless.
bool Succeeded(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  xcb_generic_error_t* error = xcb_request_check(c, cookie);
  const bool succeeded = error == nullptr;
  std::free(error);
  return succeeded;
}

}  // namespace

int SetForegroundWindow(HWND window) {
  XConnection& x = SharedXConnection();
  if (!x || window == 0) return 0;
  xcb_connection_t* c = x.get();
  if (Managed(c)) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(c, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;  // from a pager: the user asked for it
    message.data.data32[1] = XCB_CURRENT_TIME;
    // The message goes to the root with the substructure masks, which is where a window manager
    // listens. A result of 1 means the server accepted the message, not that the manager has
    // activated the window.
    return Succeeded(c, xcb_send_event_checked(
                            c, 0, x.root(),
                            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                            reinterpret_cast<const char*>(&message)))
               ? 1
               : 0;
  }
  const std::uint32_t above = XCB_STACK_MODE_ABOVE;
  // A window that cannot be raised, such as one already destroyed, ends the call before the focus
  // is touched.
  if (!Succeeded(c, xcb_configure_window_checked(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above)))
    return 0;
  // The server refuses focus to a window that is not viewable, which gives 0 although the raise
  // has already happened. If the window later goes away, focus reverts to the pointer root.
  return Succeeded(c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, window,
                                                  XCB_CURRENT_TIME))
             ? 1
             : 0;
}

}  // namespace orbelune
