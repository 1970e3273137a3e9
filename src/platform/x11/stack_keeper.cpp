// Any change of the stacking makes the keeper look: when everything is in
// place (after our own raises) it asks for nothing, so raises never chase
// each other. Another program's window mapped, moved or restacked, maybe
// over ours, sends ours back on top at once, asking nothing, since under a
// flood of windows every round trip would be a moment with one over the
// show; a change to one of ours (or a shape change) is looked into.
//
// The Composite extension's overlay window would be a place above every
// ordinary window, but not one others cannot cover: any client may ask for
// it and put windows of its own into it, and a compositing manager draws the
// whole screen there, so a show in it would fight the desktop's compositor.
// Keeping the show's own windows on top works with and without one; the
// overlay serves only as a refuge (FloodWatch).
#include "platform/x11/stack_keeper.h"

#include <algorithm>

#include "platform/x11/black_cover.h"
#include "platform/x11/compositor_picture.h"
#include "platform/x11/event_repair.h"
#include "platform/x11/flood_watch.h"
#include "platform/x11/redirect_check.h"
#include "platform/x11/stand_in.h"
#include "platform/x11/whole_shape.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

bool Contains(const std::vector<xcb_window_t>& list, xcb_window_t w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

// The window an event of the roots' substructure is about.
xcb_window_t About(const xcb_generic_event_t* event) {
  switch (event->response_type) {
    case XCB_MAP_NOTIFY:
      return reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
    case XCB_UNMAP_NOTIFY:
      return reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window;
    case XCB_CONFIGURE_NOTIFY:
      return reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
    case XCB_CIRCULATE_NOTIFY:
      return reinterpret_cast<const xcb_circulate_notify_event_t*>(event)->window;
    case XCB_REPARENT_NOTIFY:
      return reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
    case XCB_DESTROY_NOTIFY:
      return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    default:
      return XCB_WINDOW_NONE;  // a shape change: only ours are watched
  }
}

}  // namespace

StackKeeper::StackKeeper(xcb_connection_t* c, xcb_window_t root, IdRange program)
    : c_(c), root_(root), program_(program), own_(IdsOf(c)),
      flood_(std::make_unique<FloodWatch>(c, root)) {
  int number = 0;
  for (auto s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem; xcb_screen_next(&s), ++number) {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, s.data->root, XCB_CW_EVENT_MASK, &mask);
    roots_.push_back(s.data->root);
    if (s.data->root == root) redirect_ = std::make_unique<RedirectCheck>(c, number);
  }
  xcb_flush(c);
}

StackKeeper::~StackKeeper() = default;

// Every window of the toolkit's connection or of ours is the program's: no
// other client can make one with such an id.
bool StackKeeper::Ours(xcb_window_t w) const { return program_.Holds(w) || own_.Holds(w); }

const GuardedPlace* StackKeeper::Kept(xcb_window_t w) const {
  for (const GuardedPlace& p : plan_.kept)
    if (p.window == w) return &p;
  return nullptr;
}

// Over the kept windows, where they belong: the covers and the stand-ins of
// windows gone (the others belong under their windows).
bool StackKeeper::Cover(xcb_window_t w) const {
  return std::any_of(covers_.begin(), covers_.end(), [w](const Covered& k) { return k.cover->id() == w; }) ||
         std::any_of(standIns_.begin(), standIns_.end(), [w](const auto& s) { return s->standing() && s->id() == w; });
}

// A new window is watched for shape changes, which no stacking change would
// report, and painted black by the server wherever it shows before we draw.
void StackKeeper::Take(GuardPlan plan) {
  plan_ = std::move(plan);
  std::erase_if(dialogsSeen_, [this](xcb_window_t w) { return Kept(w) || Contains(plan_.above, w); });
  for (const GuardedPlace& p : plan_.kept) {
    if (Contains(shapesWatched_, p.window)) continue;
    WatchShape(c_, p.window);
    shapesWatched_.push_back(p.window);
    PaintBlackFirst(p.window);
  }
  StandUnderEach();
  xcb_flush(c_);
  oursChanged_ = true;
}

// A stand-in under every kept window, in its place; none under a window
// that is no longer kept, or kept elsewhere.
void StackKeeper::StandUnderEach() {
  std::erase_if(standIns_, [this](const std::unique_ptr<StandIn>& s) {
    const GuardedPlace* kept = Kept(s->kept().window);
    return !s->standing() && !(kept && kept->SamePlace(s->kept()));
  });
  for (const GuardedPlace& p : plan_.kept) {
    const bool under = std::any_of(standIns_.begin(), standIns_.end(), [&](const auto& s) {
      return !s->standing() && s->kept().window == p.window;
    });
    if (!under) standIns_.push_back(std::make_unique<StandIn>(c_, root_, p));
  }
}

// What the server reports, not what a client sent to look like it.
bool StackKeeper::Stacking(const xcb_generic_event_t* event) const {
  if (ShapeChanged(c_, event)) return true;
  switch (event->response_type) {
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_CIRCULATE_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
    case XCB_DESTROY_NOTIFY:
      return true;
    default:
      return false;
  }
}

void StackKeeper::Read(const xcb_generic_event_t* event) {
  if (event->response_type & 0x80 || event->response_type == 0) return;  // sent, or an error
  const xcb_window_t about = About(event);
  if (event->response_type == XCB_CREATE_NOTIFY)
    flood_->Read(event, Ours(reinterpret_cast<const xcb_create_notify_event_t*>(event)->window));
  else if (event->response_type == XCB_MAP_NOTIFY)
    flood_->Read(event, Ours(about));
  if (!Stacking(event)) return;
  const bool gone = event->response_type == XCB_UNMAP_NOTIFY || event->response_type == XCB_DESTROY_NOTIFY;
  if (event->response_type == XCB_DESTROY_NOTIFY) Destroyed(about);
  // Put back from the event at once: under a busy compositing manager each
  // round trip of the full check is a frame more of the desktop.
  if (const GuardedPlace* kept = Kept(RepairableWindow(c_, event))) RepairFromEvent(c_, event, *kept);
  MappedOrGone(event);
  if (about != XCB_WINDOW_NONE && !Ours(about))
    rose_ = rose_ || !gone;  // a window that went covers nothing
  else
    oursChanged_ = true;
}

// A kept window destroyed: its stand-in, there already, stands in for it;
// a stand-in destroyed is made again.
void StackKeeper::Destroyed(xcb_window_t w) {
  for (auto& s : standIns_)
    if (s->id() == w) return s->MakeAgain();
  const GuardedPlace* kept = Kept(w);
  if (!kept) return;
  auto under = std::find_if(standIns_.begin(), standIns_.end(),
                            [w](const auto& s) { return !s->standing() && s->kept().window == w; });
  if (under == standIns_.end()) {
    standIns_.push_back(std::make_unique<StandIn>(c_, root_, *kept));
    under = standIns_.end() - 1;
  }
  (*under)->Stand();
  Raise();
}

// The program's windows that the plan does not know yet (a dialog just
// shown) are above the kept ones from the moment they are mapped.
void StackKeeper::MappedOrGone(const xcb_generic_event_t* event) {
  const xcb_window_t w = About(event);
  if (!program_.Holds(w) || Kept(w)) return;
  if (event->response_type == XCB_MAP_NOTIFY &&
      Contains(roots_, reinterpret_cast<const xcb_map_notify_event_t*>(event)->event)) {
    if (!Contains(dialogsSeen_, w)) dialogsSeen_.push_back(w);
  } else if (event->response_type == XCB_UNMAP_NOTIFY || event->response_type == XCB_DESTROY_NOTIFY) {
    std::erase(dialogsSeen_, w);
  }
}

void StackKeeper::Act() {
  if (rose_) Raise();
  if (oursChanged_ && !InPlace()) Restore();
  rose_ = oursChanged_ = false;
}

void StackKeeper::Look() {
  FollowRedirection();
  EndStandIns();
  flood_->EndWhenCalm();
}

// A kept window whose pixels another program keeps off the screen gets a
// black cover over it (and a fresh one when the cover is taken too); the
// cover goes when the window is seen again. The server tells nobody of a
// redirection: the windows are asked every frame.
void StackKeeper::FollowRedirection() {
  if (!redirect_) return;
  bool changed = false;
  std::vector<Covered> now;
  for (const GuardedPlace& p : plan_.kept) {
    auto it = std::find_if(covers_.begin(), covers_.end(), [&](const Covered& k) { return k.kept == p.window; });
    const bool hidden = redirect_->KeptOff(p.window);
    if (hidden && (it == covers_.end() || redirect_->KeptOff(it->cover->id()))) {
      now.push_back({p.window, std::make_unique<BlackCover>(c_, root_, p.x, p.y, p.width, p.height)});
      changed = true;
    } else if (hidden) {
      now.push_back(std::move(*it));
    } else {
      changed = changed || it != covers_.end();
    }
  }
  covers_ = std::move(now);
  if (changed) Raise();
}

// A stand-in goes once the show's new window in its place has been viewable
// for a moment: what the stand-in leaves is black (the new window's
// background) until the show's next frame.
// One whose window the show no longer keeps, with nothing kept in its place
// (the show let a monitor's window go itself), goes after a while.
void StackKeeper::EndStandIns() {
  std::erase_if(standIns_, [this](const std::unique_ptr<StandIn>& s) {
    if (!s->standing()) return false;
    bool viewable = false, placed = Kept(s->kept().window) != nullptr;
    for (const GuardedPlace& p : plan_.kept) {
      if (p.window == s->kept().window || !p.SamePlace(s->kept())) continue;
      placed = true;
      XReply<xcb_get_window_attributes_reply_t> a(
          xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, p.window), nullptr));
      viewable = viewable || (a && a->map_state == XCB_MAP_STATE_VIEWABLE);
    }
    return s->Replaced(viewable) || s->Abandoned(!placed);
  });
  xcb_flush(c_);
}

// Whether every kept window is a child of its root, in its place, whole (no
// shape, no border) and viewable, with no viewable window of another program
// above it and none of the program's other windows below it. Asks only: our
// own raises then find everything in place and ask for nothing more.
bool StackKeeper::InPlace() {
  for (const GuardedPlace& p : plan_.kept) {
    XReply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, p.window), nullptr));
    XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, p.window), nullptr));
    XReply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, p.window), nullptr));
    if (!g || !tree || !a) continue;  // gone: its stand-in holds the place
    if (tree->parent != tree->root || g->x != p.x || g->y != p.y || g->width != p.width ||
        g->height != p.height || g->border_width != 0 || a->map_state != XCB_MAP_STATE_VIEWABLE ||
        !ShapeWhole(c_, p.window, p.width, p.height))
      return false;
  }
  return std::all_of(roots_.begin(), roots_.end(), [this](xcb_window_t root) { return StackedWell(root); });
}

bool StackKeeper::StackedWell(xcb_window_t root) {
  XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, root), nullptr));
  if (!tree) return true;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  // Bottom to top.
  int firstKept = count;
  for (int i = 0; i < count && firstKept == count; ++i)
    if (Kept(children[i])) firstKept = i;
  std::vector<xcb_get_window_attributes_cookie_t> asked;
  for (int i = firstKept; i < count; ++i) asked.push_back(xcb_get_window_attributes(c_, children[i]));
  const std::vector<xcb_window_t> above = Above();
  bool well = true, dialogSeen = false;
  for (int i = firstKept; i < count; ++i) {
    XReply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c_, asked[static_cast<std::size_t>(i - firstKept)], nullptr));
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    if (Kept(children[i]) || Cover(children[i]))
      well = well && !dialogSeen;
    else if (Contains(above, children[i]))
      dialogSeen = dialogSeen || viewable;
    else
      well = well && !viewable;
  }
  return well;
}

// Each kept window a child of its root, in its place, whole, mapped, then
// raised; the program's other windows above them.
void StackKeeper::Restore() {
  for (const GuardedPlace& p : plan_.kept) {
    XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, p.window), nullptr));
    if (!tree) continue;  // gone
    if (tree->parent != tree->root) xcb_reparent_window(c_, p.window, tree->root, p.x, p.y);
    WidenWhenBordered(c_, p.window, p.width);
    const std::uint32_t values[] = {static_cast<std::uint32_t>(p.x), static_cast<std::uint32_t>(p.y),
                                    p.width, p.height, 0, XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c_, p.window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_BORDER_WIDTH |
                             XCB_CONFIG_WINDOW_STACK_MODE,
                         values);
    MakeShapeWhole(c_, p.window);
    PaintBlackFirst(p.window);
    xcb_map_window(c_, p.window);
  }
  TuckStandIns();
  RaiseCoversAndAbove();
}

// Kept windows on top, the program's others above them; nothing asked.
void StackKeeper::Raise() {
  const std::uint32_t mode = XCB_STACK_MODE_ABOVE;
  for (const GuardedPlace& p : plan_.kept) xcb_configure_window(c_, p.window, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
  TuckStandIns();
  RaiseCoversAndAbove();
}

// Each stand-in that is not standing right under its window again: a window
// of another program must never come between them.
void StackKeeper::TuckStandIns() {
  for (const auto& s : standIns_) {
    if (s->standing()) continue;
    const std::uint32_t under[] = {s->kept().window, XCB_STACK_MODE_BELOW};
    xcb_configure_window(c_, s->id(), XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, under);
  }
}

// Over the kept windows: their covers and stand-ins, then the program's
// other windows.
void StackKeeper::RaiseCoversAndAbove() {
  const std::uint32_t mode = XCB_STACK_MODE_ABOVE;
  for (const Covered& k : covers_) xcb_configure_window(c_, k.cover->id(), XCB_CONFIG_WINDOW_STACK_MODE, &mode);
  for (const auto& s : standIns_)
    if (s->standing()) xcb_configure_window(c_, s->id(), XCB_CONFIG_WINDOW_STACK_MODE, &mode);
  for (const xcb_window_t w : Above()) xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
  xcb_flush(c_);
}

std::vector<xcb_window_t> StackKeeper::Above() const {
  std::vector<xcb_window_t> above = plan_.above;
  for (const xcb_window_t w : dialogsSeen_)
    if (!Contains(above, w)) above.push_back(w);
  return above;
}

// The server paints a kept window and the toolkit's windows inside it black
// wherever it shows them before we draw (after a resize, a move back, a
// raise): the toolkit leaves them without a background, which shows what was
// on the screen there, the desktop.
void StackKeeper::PaintBlackFirst(xcb_window_t window) {
  std::vector<xcb_window_t> windows{window};
  XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr));
  if (tree) {
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) windows.push_back(children[i]);
  }
  const std::uint32_t black = 0;
  for (const xcb_window_t w : windows) xcb_change_window_attributes(c_, w, XCB_CW_BACK_PIXEL, &black);
}

}  // namespace orbelune
