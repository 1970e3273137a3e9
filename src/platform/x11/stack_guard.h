#pragma once
// Keeps the show's windows over every other window, whole and in their
// places, with the program's other windows (the password dialog) above them:
// the toolkit's side of the guard. It tells the guard's thread (GuardThread,
// StackKeeper) which windows to keep, and tells it again whenever they or
// their places change.
#include <QRect>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/x11/guard_plan.h"

class QWidget;

namespace orbelune {

class GuardThread;

struct KeptWindow {
  QWidget* widget = nullptr;
  QRect place;  // where it belongs, in the toolkit's units
};

class StackGuard {
 public:
  using KeptWindows = std::function<std::vector<KeptWindow>()>;
  // Asks `kept` afresh each frame, so windows that come and go (monitors,
  // a window made again) and places that change (the show's own moves) are
  // followed.
  explicit StackGuard(KeptWindows kept);
  ~StackGuard();
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;

  // Puts the windows back now if anything is out of place.
  void Restore();

 private:
  void Tell(bool restore);
  GuardPlan Plan() const;

  KeptWindows kept_;
  GuardPlan told_;
  std::unique_ptr<GuardThread> thread_;
  QTimer look_;
};

}  // namespace orbelune
