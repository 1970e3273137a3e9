// The hook listens on the toolkit's X connection for the window-manager
// protocol's close request addressed to the watched window, and to the stop
// stopSignals through StopSignalWatch. The toolkit calls native event filters while
// it handles its events, that is inside a yield.
#include "platform/msghook.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <cstring>
#include <set>

#include "platform/qt/stop_signals.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

xcb_atom_t InternAtom(const char* name) {
  XConnection& x = SharedXConnection();
  if (!x) return XCB_ATOM_NONE;
  XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      x.get(), xcb_intern_atom(x.get(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool IsCloseRequest(const xcb_client_message_event_t& message) {
  static const xcb_atom_t protocols = InternAtom("WM_PROTOCOLS");
  static const xcb_atom_t deleteWindow = InternAtom("WM_DELETE_WINDOW");
  return message.format == 32 && message.type == protocols && protocols != XCB_ATOM_NONE &&
         message.data.data32[0] == deleteWindow;
}

}  // namespace

struct Msghook::Impl final : QAbstractNativeEventFilter {
  explicit Impl(MessageHandler handler) : onMessage(std::move(handler)) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* raw, qintptr*) override {
    if (type != "xcb_generic_event_t" || window == 0 || !messages.contains(WM_CLOSE)) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* message = static_cast<const xcb_client_message_event_t*>(raw);
    if (message->window != window || !IsCloseRequest(*message)) return false;
    // Taken here: the toolkit would otherwise close (hide) the window itself.
    onMessage(WM_CLOSE);
    return true;
  }

  void UpdateSignalWatch() {
    if (messages.contains(WM_CLOSE) && !stopSignals)
      stopSignals = std::make_unique<StopSignalWatch>([this] { onMessage(WM_CLOSE); });
    else if (!messages.contains(WM_CLOSE))
      stopSignals.reset();
  }

  MessageHandler onMessage;
  HWND window = 0;
  std::set<std::int32_t> messages;
  std::unique_ptr<StopSignalWatch> stopSignals;
};

Msghook::Msghook(MessageHandler onMessage) : impl_(std::make_unique<Impl>(std::move(onMessage))) {}

Msghook::~Msghook() = default;

void Msghook::SetHwnd(HWND window) { impl_->window = window; }

void Msghook::SetMessage(std::int32_t message, bool on) {
  if (on)
    impl_->messages.insert(message);
  else
    impl_->messages.erase(message);
  impl_->UpdateSignalWatch();
}

}  // namespace orbelune
