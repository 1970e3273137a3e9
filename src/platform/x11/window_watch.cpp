// A connection of the watch's own selects structure events on the window (event
// selections are per connection, so this changes nothing for the window's
// owner), and a socket notifier on that connection hands them over during the
// next yield.
#include "platform/linux/window_watch.h"

#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <QTimer>

#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {

struct WindowWatch::Impl {
  Impl(HWND w, ChangeHandler handler) : window(w), onChange(std::move(handler)) {
    if (!x || !Select()) {
      // Told from the event loop, like every other change.
      QTimer::singleShot(0, &context, [this] { Report(Change::Destroyed); });
      return;
    }
    notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x.get()),
                                                 QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &context, [this] { Drain(); });
    // Events read along with the replies above wait in the connection's queue,
    // where the notifier does not see them.
    QTimer::singleShot(0, &context, [this] { Drain(); });
  }

  bool Select() {
    if (window == 0) return false;
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        x.get(), xcb_change_window_attributes_checked(x.get(), window, XCB_CW_EVENT_MASK, &mask));
    if (error) {
      std::free(error);
      return false;
    }
    XReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), window), nullptr));
    if (!geometry) return false;
    width = geometry->width;
    height = geometry->height;
    return true;
  }

  void Drain() {
    while (XReply<xcb_generic_event_t> event{xcb_poll_for_event(x.get())}) {
      switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY: {
          const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event.get());
          if (configure->window == window &&
              (configure->width != width || configure->height != height)) {
            width = configure->width;
            height = configure->height;
            Report(Change::Resized);
          }
          break;
        }
        case XCB_DESTROY_NOTIFY:
          if (reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == window)
            Report(Change::Destroyed);
          break;
        default:
          break;
      }
    }
    if (xcb_connection_has_error(x.get())) Report(Change::Destroyed);
  }

  void Report(Change change) {
    if (destroyed) return;
    if (change == Change::Destroyed) {
      destroyed = true;
      if (notifier) notifier->setEnabled(false);
    }
    onChange(change);
  }

  XConnection x;
  HWND window;
  ChangeHandler onChange;
  QObject context;  // ends the queued calls with the watch
  std::unique_ptr<QSocketNotifier> notifier;
  std::uint16_t width = 0, height = 0;
  bool destroyed = false;
};

WindowWatch::WindowWatch(HWND window, ChangeHandler onChange)
    : impl_(std::make_unique<Impl>(window, std::move(onChange))) {}

WindowWatch::~WindowWatch() = default;

}  // namespace orbelune
