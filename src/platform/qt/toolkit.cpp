#include "platform/toolkit.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/clock.h"

namespace orbelune {

void YieldToWindowSystem() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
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
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace orbelune
