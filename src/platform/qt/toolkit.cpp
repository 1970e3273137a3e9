#include "platform/toolkit.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/clock.h"

namespace orbelune {
namespace {

// A frame loop's yield that comes this soon after events were last handled
// here leaves the window system's events to the next yield or wait.
constexpr double kFreshSeconds = 0.001;

// When events were last handled by a yield or a wait (monotonic seconds).
double lastHandled = -1.0;

void HandleEvents(QEventLoop::ProcessEventsFlags flags) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(flags);
  lastHandled = MonotonicSeconds();
}

}  // namespace

void YieldToWindowSystem() { HandleEvents(QEventLoop::AllEvents); }

void YieldInFrameLoop() {
  if (MonotonicSeconds() - lastHandled < kFreshSeconds) {
    QCoreApplication::sendPostedEvents();
    return;
  }
  HandleEvents(QEventLoop::AllEvents);
}

void WaitForEvents(double seconds) {
  if (seconds <= 0) {
    YieldToWindowSystem();
    return;
  }
  // A single-shot timer wakes the blocking wait at the deadline when no other
  // event comes first.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(static_cast<int>(seconds * 1000.0 + 0.999));
  HandleEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace orbelune
