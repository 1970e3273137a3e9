// The guard reads on a connection of its own (it selects the roots'
// substructure events, which would change the toolkit's own selection on
// them) and asks for the changes on the toolkit's connection, which owns the
// windows. Any change of the stacking makes it look: when everything is in
// place (after our own raises) it asks for nothing, so raises never chase
// each other.
//
// The Composite extension's overlay window would be a place above every
// ordinary window, but not one others cannot cover: any client may ask for
// it and put windows of its own into it, and a compositing manager draws the
// whole screen there, so a show in it would fight the desktop's compositor.
// Keeping the show's own windows on top works with and without one. The
// overlay serves only as a refuge: while another program has windows in it,
// or floods the screen with new windows faster than any raise can follow, a
// black cover of ours stands in it (OverlayCover), and goes a second after
// the attack. A show redirected off the screen is covered the same way, by
// a black window over it: the desktop stays hidden and the lock holds; only
// the animation (and, in the overlay, the password dialog) cannot be seen
// while an attack lasts.
#include "platform/x11/stack_guard.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/x11/black_cover.h"
#include "platform/x11/compositor_picture.h"
#include "platform/x11/event_repair.h"
#include "platform/x11/overlay_cover.h"
#include "platform/x11/qt_connection.h"
#include "platform/x11/redirect_check.h"
#include "platform/x11/whole_shape.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

using Place = WindowPlace;

// The place in the display's pixels.
Place NativePlace(const KeptWindow& k) {
  const qreal ratio = k.widget->devicePixelRatioF();
  const auto px = [ratio](int v) { return static_cast<int>(v * ratio + 0.5); };
  return Place{static_cast<xcb_window_t>(k.widget->winId()),
               static_cast<std::int16_t>(px(k.place.x())), static_cast<std::int16_t>(px(k.place.y())),
               static_cast<std::uint16_t>(px(k.place.width())),
               static_cast<std::uint16_t>(px(k.place.height()))};
}

constexpr int kRedirectLookMs = 16;  // a frame
// More new windows than this in a tenth of a second are a flood; the overlay
// cover stays until neither a flood nor a window in the overlay has been
// seen for a second.
constexpr int kFloodMaps = 20;
constexpr auto kFloodSpan = std::chrono::milliseconds(100);
constexpr auto kCalm = std::chrono::seconds(1);
using Clock = std::chrono::steady_clock;

bool Contains(const std::vector<xcb_window_t>& list, xcb_window_t w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

}  // namespace

struct StackGuard::Impl {
  explicit Impl(KeptWindows k) : kept(std::move(k)) {
    if (!x || !ToolkitConnection()) return;
    // Before the roots are watched: finding it makes and unmakes it.
    overlay = FindOverlay(x.get(), x.root());
    for (auto s = xcb_setup_roots_iterator(xcb_get_setup(x.get())); s.rem; xcb_screen_next(&s)) {
      const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
      xcb_change_window_attributes(x.get(), s.data->root, XCB_CW_EVENT_MASK, &mask);
      roots.push_back(s.data->root);
    }
    xcb_flush(x.get());
    notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x.get()),
                                                 QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &context, [this] { Drain(); });
    // Learning the windows also watches their shapes, which no stacking
    // change would otherwise report.
    QTimer::singleShot(0, &context, [this] {
      Learn();
      Drain();
    });
    const auto root = std::find(roots.begin(), roots.end(), x.root());
    redirect.emplace(x.get(), static_cast<int>(root - roots.begin()));
    redirectLook.setInterval(kRedirectLookMs);
    QObject::connect(&redirectLook, &QTimer::timeout, &context, [this] {
      Learn();  // a window shown since the last change has its shape watched
      FollowRedirection();
      EndOverlayCoverWhenCalm();
      // Those questions waited for replies on the guard's connection, which
      // queued any event that came meanwhile; the notifier, finding the
      // socket empty, would not wake for it, and an attack that is repeated
      // without changing anything more sends no other.
      Drain();
    });
    redirectLook.start();
  }

  // Our windows now: those kept in place, and every other visible window of
  // the program (dialogs), which goes above them.
  void Learn() {
    places.clear();
    ours.clear();
    above.clear();
    for (const KeptWindow& k : kept())
      if (k.widget && k.widget->isVisible() && k.widget->testAttribute(Qt::WA_WState_Created))
        places.push_back(NativePlace(k));
    for (const Place& p : places) {
      ours.push_back(p.window);
      if (!Contains(shapesWatched, p.window)) {
        WatchShape(x.get(), p.window);
        shapesWatched.push_back(p.window);
        if (xcb_connection_t* c = ToolkitConnection()) {
          PaintBlackFirst(c, p.window);
          xcb_flush(c);
        }
      }
    }
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
      if (!w->handle() || !w->isVisible()) continue;
      const auto id = static_cast<xcb_window_t>(w->winId());
      if (!Contains(ours, id)) above.push_back(id);
    }
    for (const Covered& k : covers) ours.push_back(k.cover->id());
    ours.insert(ours.end(), above.begin(), above.end());
  }

  bool Cover(xcb_window_t w) const {
    return std::any_of(covers.begin(), covers.end(), [w](const Covered& k) { return k.cover->id() == w; });
  }

  // A kept window whose pixels another program keeps off the screen gets a
  // black cover over it (and a fresh one when the cover is taken too); the
  // cover goes when the window is seen again. The server tells nobody of a
  // redirection: the windows are asked every frame.
  void FollowRedirection() {
    xcb_connection_t* c = ToolkitConnection();
    if (!c || !redirect) return;
    bool changed = false;
    std::vector<Covered> now;
    for (const Place& p : places) {
      auto it = std::find_if(covers.begin(), covers.end(), [&](const Covered& k) { return k.kept == p.window; });
      const bool hidden = redirect->KeptOff(p.window);
      if (hidden && (it == covers.end() || redirect->KeptOff(it->cover->id()))) {
        now.push_back({p.window, std::make_unique<BlackCover>(c, x.root(), p.x, p.y, p.width, p.height)});
        changed = true;
      } else if (hidden) {
        now.push_back(std::move(*it));
      } else {
        changed = changed || it != covers.end();
      }
    }
    covers = std::move(now);
    if (!changed) return;
    Learn();
    Raise();
  }

  const Place* Kept(xcb_window_t w) const {
    for (const Place& p : places)
      if (p.window == w) return &p;
    return nullptr;
  }

  // What the server reports, not what a client sent to look like it.
  bool Stacking(const xcb_generic_event_t* event) const {
    if (event->response_type & 0x80) return false;
    if (ShapeChanged(x.get(), event)) return true;
    switch (event->response_type) {
      case XCB_MAP_NOTIFY:
      case XCB_UNMAP_NOTIFY:
      case XCB_CIRCULATE_NOTIFY:
      case XCB_REPARENT_NOTIFY:
      case XCB_CONFIGURE_NOTIFY:
        return true;
      default:
        return false;
    }
  }

  // The window an event of the roots' substructure is about.
  static xcb_window_t About(const xcb_generic_event_t* event) {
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
      default:
        return XCB_WINDOW_NONE;  // a shape change: only ours are watched
    }
  }

  static bool Created(const xcb_generic_event_t* event) {
    return event->response_type == XCB_CREATE_NOTIFY;
  }

  // The overlay taken by another program, a window of another program in it,
  // or one more window of a flood.
  bool Threat(const xcb_generic_event_t* event) {
    const xcb_window_t about = event->response_type == XCB_CREATE_NOTIFY
                                   ? reinterpret_cast<const xcb_create_notify_event_t*>(event)->window
                                   : About(event);
    if (overlay == XCB_WINDOW_NONE || about == XCB_WINDOW_NONE) return false;
    if (overlayCover && about == overlayCover->id()) return false;
    if (about == overlay) return event->response_type == XCB_MAP_NOTIFY;
    if (event->response_type == XCB_CREATE_NOTIFY &&
        reinterpret_cast<const xcb_create_notify_event_t*>(event)->parent == overlay)
      return true;
    if (event->response_type != XCB_MAP_NOTIFY || Contains(ours, about)) return false;
    if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->event == overlay) return true;
    const auto now = Clock::now();
    if (now - floodStart > kFloodSpan) {
      floodStart = now;
      floodMaps = 0;
    }
    return ++floodMaps > kFloodMaps;
  }

  void Threatened() {
    lastThreat = Clock::now();
    if (!overlayCover) {
      const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
      for (auto s = xcb_setup_roots_iterator(xcb_get_setup(x.get())); s.rem; xcb_screen_next(&s))
        if (s.data->root == x.root()) screen = s.data;
      overlayCover = std::make_unique<OverlayCover>(x.get(), x.root(), screen->width_in_pixels,
                                                    screen->height_in_pixels);
    }
    overlayCover->Raise();
  }

  void EndOverlayCoverWhenCalm() {
    if (!overlayCover || Clock::now() - lastThreat <= kCalm) return;
    if (OthersInOverlay())
      lastThreat = Clock::now();
    else
      overlayCover.reset();
  }

  bool OthersInOverlay() {
    xcb_connection_t* c = x.get();
    XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, overlay), nullptr));
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
      if (children[i] == overlayCover->id()) continue;
      XReply<xcb_get_window_attributes_reply_t> a(
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
      if (a && a->map_state == XCB_MAP_STATE_VIEWABLE) return true;
    }
    return false;
  }

  // Another program's window mapped, moved or restacked, maybe over ours:
  // ours go back on top at once, asking nothing, since under a flood of
  // windows every round trip would be a moment with one over the show. A
  // change to one of ours (or a shape change) is looked into.
  void Drain() {
    // Which windows are ours decides what an event asks for; windows of
    // ours come and go (the dialog, monitors), so they are learned first.
    Learn();
    bool rose = false, oursChanged = false;
    while (XReply<xcb_generic_event_t> event{xcb_poll_for_event(x.get())}) {
      if (!Stacking(event.get()) && !Created(event.get())) continue;
      if (Threat(event.get())) Threatened();
      if (!Stacking(event.get())) continue;
      if (const Place* p = Kept(RepairableWindow(x.get(), event.get())))
        if (xcb_connection_t* c = ToolkitConnection()) RepairFromEvent(x.get(), c, event.get(), *p);
      const xcb_window_t about = About(event.get());
      if (about != XCB_WINDOW_NONE && !Contains(ours, about))
        rose = rose || (event->response_type & 0x7f) != XCB_UNMAP_NOTIFY;
      else
        oursChanged = true;
    }
    if (!rose && !oursChanged) return;
    if (rose) Raise();
    if (oursChanged && !InPlace()) Restore();
    // Once more from the event loop: the replies that InPlace waited for
    // read the socket and queued any event that came with them (another
    // program's next step), and the notifier, finding the socket empty,
    // would not wake for those until some later event came.
    QTimer::singleShot(0, &context, [this] { Drain(); });
  }

  // Whether every kept window is a child of its root, in its place, whole
  // (no shape, no border) and viewable, with no viewable window of another program above it and none
  // of the program's other windows below it. Asks only: our own raises
  // then find everything in place and ask for nothing more.
  bool InPlace() {
    xcb_connection_t* c = x.get();
    for (const Place& p : places) {
      XReply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, p.window), nullptr));
      XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, p.window), nullptr));
      XReply<xcb_get_window_attributes_reply_t> a(
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, p.window), nullptr));
      if (!g || !tree || !a) continue;  // gone: the show notices that itself
      if (tree->parent != tree->root || g->x != p.x || g->y != p.y || g->width != p.width ||
          g->height != p.height || g->border_width != 0 || a->map_state != XCB_MAP_STATE_VIEWABLE ||
          !ShapeWhole(c, p.window, p.width, p.height))
        return false;
    }
    for (const xcb_window_t root : roots)
      if (!StackedWell(root)) return false;
    return true;
  }

  bool StackedWell(xcb_window_t root) {
    xcb_connection_t* c = x.get();
    XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree) return true;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    // Bottom to top.
    int firstKept = count;
    for (int i = 0; i < count && firstKept == count; ++i)
      if (Kept(children[i])) firstKept = i;
    std::vector<xcb_get_window_attributes_cookie_t> asked;
    for (int i = firstKept; i < count; ++i)
      asked.push_back(xcb_get_window_attributes(c, children[i]));
    bool well = true, dialogSeen = false;
    for (int i = firstKept; i < count; ++i) {
      XReply<xcb_get_window_attributes_reply_t> a(
          xcb_get_window_attributes_reply(c, asked[static_cast<std::size_t>(i - firstKept)], nullptr));
      const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
      if (Kept(children[i]) || Cover(children[i])) {
        well = well && !dialogSeen;
      } else if (Contains(above, children[i])) {
        dialogSeen = dialogSeen || viewable;
      } else {
        well = well && !viewable;
      }
    }
    return well;
  }

  // Each kept window a child of its root, in its place, whole, mapped, then
  // raised; the program's other windows above them.
  void Restore() {
    xcb_connection_t* c = ToolkitConnection();
    if (!c || places.empty()) return;
    for (const Place& p : places) {
      XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), p.window), nullptr));
      if (!tree) continue;  // gone
      if (tree->parent != tree->root) xcb_reparent_window(c, p.window, tree->root, p.x, p.y);
      WidenWhenBordered(x.get(), c, p.window, p.width);
      const std::uint32_t values[] = {static_cast<std::uint32_t>(p.x), static_cast<std::uint32_t>(p.y),
                                      p.width, p.height, 0, XCB_STACK_MODE_ABOVE};
      xcb_configure_window(c, p.window,
                           XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                               XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_BORDER_WIDTH |
                               XCB_CONFIG_WINDOW_STACK_MODE,
                           values);
      MakeShapeWhole(c, p.window);
      PaintBlackFirst(c, p.window);
      xcb_map_window(c, p.window);
    }
    RaiseCoversAndAbove(c);
  }

  // Kept windows on top, the program's others above them; nothing asked.
  void Raise() {
    xcb_connection_t* c = ToolkitConnection();
    if (!c || places.empty()) return;
    const std::uint32_t mode = XCB_STACK_MODE_ABOVE;
    for (const Place& p : places) xcb_configure_window(c, p.window, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    RaiseCoversAndAbove(c);
  }

  // Over the kept windows: their covers, then the program's other windows.
  void RaiseCoversAndAbove(xcb_connection_t* c) {
    const std::uint32_t mode = XCB_STACK_MODE_ABOVE;
    for (const Covered& k : covers) xcb_configure_window(c, k.cover->id(), XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    for (const xcb_window_t w : above) xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    xcb_flush(c);
  }

  // The server paints a kept window and the toolkit's windows inside it
  // black wherever it shows them before we draw (after a resize, a move
  // back, a raise): the toolkit leaves them without a background, which
  // shows what was on the screen there, the desktop.
  void PaintBlackFirst(xcb_connection_t* c, xcb_window_t window) {
    std::vector<xcb_window_t> windows{window};
    XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), window), nullptr));
    if (tree) {
      const xcb_window_t* children = xcb_query_tree_children(tree.get());
      windows.insert(windows.end(), children, children + xcb_query_tree_children_length(tree.get()));
    }
    const std::uint32_t black = 0;
    for (const xcb_window_t w : windows) xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXEL, &black);
  }

  KeptWindows kept;
  XConnection x;
  std::vector<xcb_window_t> roots;
  std::vector<Place> places;
  std::vector<xcb_window_t> ours, above;
  std::vector<xcb_window_t> shapesWatched;
  struct Covered {
    xcb_window_t kept;
    std::unique_ptr<BlackCover> cover;
  };
  std::vector<Covered> covers;
  std::optional<RedirectCheck> redirect;
  xcb_window_t overlay = XCB_WINDOW_NONE;  // the Composite overlay window, where there is one
  std::unique_ptr<OverlayCover> overlayCover;  // while threatened
  Clock::time_point lastThreat{}, floodStart{};
  int floodMaps = 0;
  QObject context;  // ends the queued calls with the guard
  QTimer redirectLook;
  std::unique_ptr<QSocketNotifier> notifier;
};

StackGuard::StackGuard(KeptWindows kept) : impl_(std::make_unique<Impl>(std::move(kept))) {}

StackGuard::~StackGuard() = default;

void StackGuard::Restore() {
  impl_->Learn();
  impl_->Restore();
}

}  // namespace orbelune
