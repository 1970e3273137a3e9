// The toolkit selects structure events on every window it makes, so the
// watch reads them on the toolkit's own connection, in a native event filter:
// in the order in which the toolkit sees them, before any X error that its
// later requests about a destroyed window cause.
#include "platform/linux/own_window_watch.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include "platform/x11/qt_connection.h"
#include "platform/x11/vanishing_windows.h"

namespace orbelune {
namespace {

// The server sets this bit on events that a client sent with SendEvent.
constexpr std::uint8_t kSentByAClient = 0x80;

QWindow* OwnWindow(HWND window) {
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && w->winId() == window) return w;
  return nullptr;
}

bool Inside(const QWindow* w, const QWindow* ancestor) {
  for (const QWindow* p = w->parent(); p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

// The window and its native children went with it; the toolkit still holds
// them and will ask about them before it lets them go.
void TolerateVanished(HWND window) {
  ToleratePossibleVanishing(window);
  const QWindow* top = OwnWindow(window);
  if (!top) return;
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && Inside(w, top)) ToleratePossibleVanishing(static_cast<std::uint32_t>(w->winId()));
}

}  // namespace

struct OwnWindowWatch::Impl final : QAbstractNativeEventFilter {
  Impl(HWND w, ActHandler handler) : window(w), onAct(std::move(handler)) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~Impl() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* raw, qintptr*) override {
    if (type != "xcb_generic_event_t" || window == 0 || gone) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    if (event->response_type & kSentByAClient) return false;
    switch (event->response_type) {
      case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window)
          onAct(Act::Unmapped);
        break;
      case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window) {
          gone = true;
          TolerateVanished(window);
          onAct(Act::Destroyed);
        }
        break;
      default:
        break;
    }
    // The toolkit keeps its own view of the window as well.
    return false;
  }

  HWND window;
  ActHandler onAct;
  bool gone = false;
};

OwnWindowWatch::OwnWindowWatch(HWND window, ActHandler onAct)
    : impl_(std::make_unique<Impl>(window, std::move(onAct))) {}

OwnWindowWatch::~OwnWindowWatch() = default;

void OwnWindowWatch::MapAndRaise() const {
  xcb_connection_t* c = ToolkitConnection();
  if (!c || impl_->gone) return;
  // The toolkit still counts the window as shown, so the map is asked for
  // directly; the toolkit follows the map notification as usual.
  xcb_map_window(c, impl_->window);
  xcb_flush(c);
  QWindow* top = OwnWindow(impl_->window);
  if (!top) return;
  top->raise();
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w != top && w->isVisible() && w->transientParent() == top) w->raise();
}

}  // namespace orbelune
