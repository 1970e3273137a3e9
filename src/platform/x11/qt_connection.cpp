/*
 * Looks up Qt's X connection afresh on each call; the sync makes a round trip on it.
 */
#include "platform/x11/qt_connection.h"

#include <QGuiApplication>

#include "platform/x11/x_reply.h"

namespace orbelune {

xcb_connection_t* ToolkitConnection() {
  auto* app = qGuiApp;
  if (!app) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

void SyncToolkitConnection() {
  xcb_connection_t* c = ToolkitConnection();
  if (!c) return;
  // The server handles a connection's requests in order, so this reply follows all earlier ones.
  XReply<xcb_get_input_focus_reply_t> reply(
      xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace orbelune
