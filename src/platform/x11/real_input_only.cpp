/*
 * Installs an application-wide native event filter for as long as a RealInputOnly lives, and
 * swallows xcb events that carry the sent-by-a-client bit. Unmarked events pass at once; a marked
 * one passes only as a WM_PROTOCOLS client message to a window that Managed accepts.
 */
#include "platform/x11/real_input_only.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <cstring>

#include "platform/x11/qt_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

// The server sets this bit on every event that a client sent with SendEvent.
constexpr std::uint8_t kSentByAClient = 0x80;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  // The 0 has the server create the atom if it is missing, so XCB_ATOM_NONE means that the request
  // failed.
  XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

struct RealInputOnly::Filter final : QAbstractNativeEventFilter {
  Filter() {
    if (xcb_connection_t* c = ToolkitConnection()) protocols = Atom(c, "WM_PROTOCOLS");
    if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~Filter() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* raw, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    if (!(event->response_type & kSentByAClient)) return false;
    // True ends the event here; false hands it on to the toolkit.
    return !WindowManagerProtocol(event);
  }

  bool WindowManagerProtocol(const xcb_generic_event_t* event) const {
    // The mark is masked off before comparing: a sent client message arrives as 0xA1, and 0xA1
    // without 0x80 is 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & ~kSentByAClient) != XCB_CLIENT_MESSAGE) return false;
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    return protocols != XCB_ATOM_NONE && message->type == protocols && Managed(message->window);
  }

  // Whether a window manager may manage the window: a top-level window that
  // does not bypass it (never a window inside another, the show's surface).
  static bool Managed(xcb_window_t id) {
    for (const QWindow* w : QGuiApplication::topLevelWindows())
      if (w->handle() && static_cast<xcb_window_t>(w->winId()) == id)
        return !(w->flags() & Qt::X11BypassWindowManagerHint);
    return false;
  }

  // While this is XCB_ATOM_NONE, every marked event is dropped, protocol messages too.
  xcb_atom_t protocols = XCB_ATOM_NONE;
};

RealInputOnly::RealInputOnly() : filter_(std::make_unique<Filter>()) {}

RealInputOnly::~RealInputOnly() = default;

}  // namespace orbelune
