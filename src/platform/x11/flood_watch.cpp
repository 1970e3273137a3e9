/*
 * Judges each create or map event and keeps a cover in the overlay while the events look hostile.
 * Read passes the event to Threat, and a hit goes to Threatened, which notes the time and makes or
 * raises the cover. EndWhenCalm takes the cover away again, so it has to be called regularly, not
 * just when events arrive. Without an overlay window nothing counts as a threat.
 */
#include "platform/x11/flood_watch.h"

#include "platform/x11/overlay_cover.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

// More new windows than this in a tenth of a second are a flood; the cover
// stays until neither a flood nor a window in the overlay has been seen for
// a second.
constexpr int kFloodMaps = 20;
constexpr auto kFloodSpan = std::chrono::milliseconds(100);
constexpr auto kCalm = std::chrono::seconds(1);

xcb_window_t WindowOf(const xcb_generic_event_t* event) {
  switch (event->response_type) {
    case XCB_CREATE_NOTIFY:
      return reinterpret_cast<const xcb_create_notify_event_t*>(event)->window;
    case XCB_MAP_NOTIFY:
      return reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
    default:
      return XCB_WINDOW_NONE;
  }
}

}  // namespace

FloodWatch::FloodWatch(xcb_connection_t* c, xcb_window_t root)
    : c_(c), root_(root), overlay_(FindOverlay(c, root)) {}

// Defined here because the header only declares OverlayCover, and unique_ptr needs the complete
// type to delete it.
FloodWatch::~FloodWatch() = default;

xcb_window_t FloodWatch::cover() const { return cover_ ? cover_->id() : static_cast<xcb_window_t>(XCB_WINDOW_NONE); }

void FloodWatch::Read(const xcb_generic_event_t* event, bool ours) {
  if (Threat(event, ours)) Threatened();
}

// The overlay taken by another program, a window of another program in it,
// or one more window of a flood.
bool FloodWatch::Threat(const xcb_generic_event_t* event, bool ours) {
  const xcb_window_t about = WindowOf(event);
  if (overlay_ == XCB_WINDOW_NONE || about == XCB_WINDOW_NONE || about == cover()) return false;
  if (about == overlay_) return event->response_type == XCB_MAP_NOTIFY;
  // A creation outside the overlay is not counted; the window counts once it is mapped, so it is
  // not counted twice.
  if (event->response_type == XCB_CREATE_NOTIFY)
    return reinterpret_cast<const xcb_create_notify_event_t*>(event)->parent == overlay_;
  if (ours) return false;
  // The event field holds the window the notice was selected on, so the overlay here means one of
  // its children was mapped.
  if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->event == overlay_) return true;
  const auto now = Clock::now();
  if (now - floodStart_ > kFloodSpan) {
    floodStart_ = now;
    floodMaps_ = 0;
  }
  // With a limit of 20, the 21st map within one span is the first to return true, and so does each
  // later one until a new span starts.
  return ++floodMaps_ > kFloodMaps;
}

void FloodWatch::Threatened() {
  lastThreat_ = Clock::now();
  if (!cover_) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    for (auto s = xcb_setup_roots_iterator(xcb_get_setup(c_)); s.rem; xcb_screen_next(&s))
      if (s.data->root == root_) screen = s.data;
    cover_ = std::make_unique<OverlayCover>(c_, root_, screen->width_in_pixels, screen->height_in_pixels);
  }
  cover_->Raise();
}

void FloodWatch::EndWhenCalm() {
  if (!cover_ || Clock::now() - lastThreat_ <= kCalm) return;
  // The server is asked only after a quiet second; a window still showing there starts that second
  // anew.
  if (OthersInOverlay())
    lastThreat_ = Clock::now();
  else
    cover_.reset();
}

bool FloodWatch::OthersInOverlay() {
  XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, overlay_), nullptr));
  // A failed query counts as an empty overlay, so the cover goes.
  if (!tree) return false;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  for (int i = 0; i < count; ++i) {
    if (children[i] == cover()) continue;
    XReply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, children[i]), nullptr));
    if (a && a->map_state == XCB_MAP_STATE_VIEWABLE) return true;
  }
  return false;
}

}  // namespace orbelune
