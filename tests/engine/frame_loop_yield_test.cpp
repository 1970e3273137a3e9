#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/toolkit.h"

namespace orbelune {
namespace {

// Posted events (deferred calls, deletions) cost nothing to look for: the
// frame loop's yield always hands them over, even right after a wait.
TEST(FrameLoopYield, AlwaysHandsOverPostedEvents) {
  QObject context;
  YieldToWindowSystem();
  bool called = false;
  QMetaObject::invokeMethod(&context, [&] { called = true; }, Qt::QueuedConnection);
  YieldInFrameLoop();
  EXPECT_TRUE(called);
}

// An event that has waited longer than a moment since events were last
// handled is handled by the next yield of the frame loop.
TEST(FrameLoopYield, HandlesAnEventThatHasWaited) {
  QTimer timer;
  timer.setSingleShot(true);
  bool fired = false;
  QObject::connect(&timer, &QTimer::timeout, [&] { fired = true; });
  YieldToWindowSystem();
  timer.start(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  YieldInFrameLoop();
  EXPECT_TRUE(fired);
}

}  // namespace
}  // namespace orbelune
