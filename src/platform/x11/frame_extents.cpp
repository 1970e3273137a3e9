// FrameExtentsOf on X11: a manager that supports it is asked for the frame
// it will give a window not yet mapped (_NET_REQUEST_FRAME_EXTENTS) and sets
// _NET_FRAME_EXTENTS on it; the property is read, waiting a little for it.
#include "platform/linux/frame_extents.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

using namespace std::chrono_literals;

// Long enough for a busy manager to answer, short enough that a window
// never waits for one that does not.
constexpr auto kAnswerWait = 500ms;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Whether the running manager lists `atom` among what it supports.
bool Supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t atom) {
  const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
  const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i)
    if (atoms[i] == atom) return true;
  return false;
}

std::optional<FrameExtents> ReadExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name) {
  const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, name, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
    return std::nullopt;
  const auto* side = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return FrameExtents{static_cast<int>(side[0]), static_cast<int>(side[1]),
                      static_cast<int>(side[2]), static_cast<int>(side[3])};
}

}  // namespace

std::optional<FrameExtents> FrameExtentsOf(HWND window) {
  XConnection& x = SharedXConnection();
  if (!x || window == 0) return std::nullopt;
  xcb_connection_t* c = x.get();
  const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
  if (auto known = ReadExtents(c, window, extents)) return known;
  const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  if (request == XCB_ATOM_NONE || !Supported(c, x.root(), request)) return std::nullopt;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(c, 0, x.root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto answered = ReadExtents(c, window, extents)) return answered;
    std::this_thread::sleep_for(5ms);
  }
  return std::nullopt;
}

}  // namespace orbelune
