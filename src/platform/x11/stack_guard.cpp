#include "platform/x11/stack_guard.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/x11/guard_thread.h"
#include "platform/x11/qt_connection.h"

namespace orbelune {
namespace {

constexpr int kLookMs = 16;  // a frame

// The place in the display's pixels.
GuardedPlace NativePlace(const KeptWindow& k) {
  const qreal ratio = k.widget->devicePixelRatioF();
  const auto px = [ratio](int v) { return static_cast<int>(v * ratio + 0.5); };
  return GuardedPlace{static_cast<xcb_window_t>(k.widget->winId()),
                      static_cast<std::int16_t>(px(k.place.x())), static_cast<std::int16_t>(px(k.place.y())),
                      static_cast<std::uint16_t>(px(k.place.width())),
                      static_cast<std::uint16_t>(px(k.place.height()))};
}

}  // namespace

StackGuard::StackGuard(KeptWindows kept) : kept_(std::move(kept)) {
  xcb_connection_t* toolkit = ToolkitConnection();
  if (!toolkit) return;
  thread_ = std::make_unique<GuardThread>(IdsOf(toolkit));
  look_.setInterval(kLookMs);
  QObject::connect(&look_, &QTimer::timeout, [this] { Tell(false); });
  look_.start();
  Tell(false);
}

StackGuard::~StackGuard() = default;

void StackGuard::Restore() { Tell(true); }

void StackGuard::Tell(bool restore) {
  if (!thread_) return;
  GuardPlan plan = Plan();
  if (plan == told_ && !restore) return;
  told_ = plan;
  thread_->Keep(std::move(plan), restore);
}

// The kept windows that the server has and shows (the first of them owns the
// running show's marker), and every other visible window of the program.
GuardPlan StackGuard::Plan() const {
  GuardPlan plan;
  const std::vector<KeptWindow> kept = kept_();
  for (const KeptWindow& k : kept) {
    if (!k.widget || !k.widget->isVisible() || !k.widget->testAttribute(Qt::WA_WState_Created)) continue;
    plan.kept.push_back(NativePlace(k));
    plan.kept.back().marked = &k == &kept.front();
  }
  for (QWindow* w : QGuiApplication::topLevelWindows()) {
    if (!w->handle() || !w->isVisible()) continue;
    const auto id = static_cast<xcb_window_t>(w->winId());
    if (std::none_of(plan.kept.begin(), plan.kept.end(), [id](const GuardedPlace& p) { return p.window == id; }))
      plan.above.push_back(id);
  }
  return plan;
}

}  // namespace orbelune
