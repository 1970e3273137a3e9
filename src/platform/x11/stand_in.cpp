#include "platform/x11/stand_in.h"

#include <cstring>

#include "platform/x11/show_marker.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

// Three frames: a compositing manager has drawn the new window by then.
constexpr auto kSettle = std::chrono::milliseconds(50);
// Far longer than the show takes to make a destroyed window again.
constexpr auto kAbandoned = std::chrono::milliseconds(250);

void Caption(xcb_connection_t* c, xcb_window_t w, std::string_view caption) {
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      static_cast<std::uint32_t>(caption.size()), caption.data());
}

// Only while nobody owns it: the show's new window may have taken it already.
void TakeMarker(xcb_connection_t* c, xcb_window_t w) {
  XReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(kShowMarker)), kShowMarker),
      nullptr));
  if (!atom) return;
  XReply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr));
  if (owner && owner->owner == XCB_WINDOW_NONE) xcb_set_selection_owner(c, w, atom->atom, XCB_CURRENT_TIME);
}

}  // namespace

StandIn::StandIn(xcb_connection_t* c, xcb_window_t root, const GuardedPlace& kept)
    : c_(c), root_(root), kept_(kept) {
  Make();
}

void StandIn::Stand() {
  standing_ = true;
  Mark();
}

void StandIn::MakeAgain() {
  Make();
  if (standing_) Mark();
}

// Under the kept window while that is there; on top once it is gone.
void StandIn::Make() {
  cover_ = std::make_unique<BlackCover>(c_, root_, kept_.x, kept_.y, kept_.width, kept_.height,
                                        standing_ ? static_cast<xcb_window_t>(XCB_WINDOW_NONE) : kept_.window);
}

void StandIn::Mark() {
  if (!kept_.marked) return;
  Caption(c_, cover_->id(), kStandInCaption);
  TakeMarker(c_, cover_->id());
  xcb_flush(c_);
}

namespace {

// Whether `now` has held for `span` since it first did.
bool HeldFor(bool now, std::optional<std::chrono::steady_clock::time_point>& since,
             std::chrono::milliseconds span) {
  using Clock = std::chrono::steady_clock;
  if (!now) {
    since.reset();
    return false;
  }
  if (!since) since = Clock::now();
  return Clock::now() - *since >= span;
}

}  // namespace

bool StandIn::Replaced(bool viewable) { return HeldFor(viewable, viewableSince_, kSettle); }

bool StandIn::Abandoned(bool placeless) { return HeldFor(placeless, placelessSince_, kAbandoned); }

}  // namespace orbelune
