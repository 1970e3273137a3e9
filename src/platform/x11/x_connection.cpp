#include "platform/x11/x_connection.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace orbelune {
namespace {

// An X server may reset a new connection while it is still taking down one
// that a client has just closed; a second attempt a moment later gets through.
// A server that is not there refuses every attempt.
constexpr int kConnectAttempts = 4;
constexpr auto kBetweenAttempts = std::chrono::milliseconds(10);

xcb_connection_t* Connect(int& screenNumber) {
  for (int attempt = 1;; ++attempt) {
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (c && !xcb_connection_has_error(c)) return c;
    if (c) xcb_disconnect(c);
    if (attempt == kConnectAttempts) return nullptr;
    std::this_thread::sleep_for(kBetweenAttempts);
  }
}

}  // namespace

X11Permission& X11Use() {
  static X11Permission use;
  return use;
}

XConnection::XConnection() {
  if (X11Use().leftAlone) return;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return;
  int screenNumber = 0;
  xcb_connection_t* c = Connect(screenNumber);
  if (!c) return;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
  if (!it.rem) {
    xcb_disconnect(c);
    return;
  }
  connection_ = c;
  root_ = it.data->root;
}

XConnection& SharedXConnection() {
  static XConnection connection;
  return connection;
}

XConnection::~XConnection() {
  if (connection_) xcb_disconnect(connection_);
}

}  // namespace orbelune
