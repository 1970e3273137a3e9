// A connection of the watch's own selects structure events on the window and
// on every ancestor below the root (event selections are per connection, so
// the windows' owners see no change). The server then says when any of them
// is mapped, unmapped or reparented; only then is the window's map state
// asked again, in one round trip. Nothing is asked while nothing changes.
#include "platform/view_watch.h"

#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {

struct ViewWatch::Impl {
  explicit Impl(HWND w) : window(w) {
    if (!x) return;  // no display: nothing to tell
    notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x.get()),
                                                 QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &context, [this] { Drain(); });
    Follow();
    // Events read along with the replies above wait in the connection's queue,
    // where the notifier does not see them.
    QTimer::singleShot(0, &context, [this] { Drain(); });
  }

  // Selects on the window and its ancestors as they are now (each one before
  // its parent is asked, so that a reparent in between is heard of), lets go
  // of windows no longer among them, then asks the map state.
  void Follow() {
    std::vector<xcb_window_t> now;
    for (xcb_window_t w = window; w != 0;) {
      Select(w, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
      now.push_back(w);
      XReply<xcb_query_tree_reply_t> tree(
          xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), w), nullptr));
      if (!tree || tree->parent == tree->root) break;
      w = tree->parent;
    }
    for (const xcb_window_t old : chain)
      if (std::find(now.begin(), now.end(), old) == now.end()) Select(old, XCB_EVENT_MASK_NO_EVENT);
    chain = std::move(now);
    Ask();
  }

  // Errors (a window that has gone) come back as events and are passed over.
  void Select(xcb_window_t w, std::uint32_t mask) {
    xcb_change_window_attributes(x.get(), w, XCB_CW_EVENT_MASK, &mask);
  }

  void Ask() {
    XReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        x.get(), xcb_get_window_attributes(x.get(), window), nullptr));
    viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  void Drain() {
    bool moved = false, mapped = false;
    while (XReply<xcb_generic_event_t> event{xcb_poll_for_event(x.get())}) {
      switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
          mapped = true;
          break;
        case XCB_REPARENT_NOTIFY:
        case XCB_DESTROY_NOTIFY:
          moved = true;
          break;
        default:
          break;
      }
    }
    if (xcb_connection_has_error(x.get())) {
      notifier->setEnabled(false);
      viewable = true;  // nothing can be told any more
      return;
    }
    if (moved)
      Follow();
    else if (mapped)
      Ask();
  }

  XConnection x;
  HWND window;
  std::vector<xcb_window_t> chain;  // the window, then its ancestors below the root
  bool viewable = true;
  QObject context;  // ends the queued calls with the watch
  std::unique_ptr<QSocketNotifier> notifier;
};

ViewWatch::ViewWatch(HWND window) : impl_(std::make_unique<Impl>(window)) {}

ViewWatch::~ViewWatch() = default;

bool ViewWatch::Viewable() const { return impl_->viewable; }

}  // namespace orbelune
