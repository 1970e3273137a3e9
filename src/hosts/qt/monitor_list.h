#pragma once
// The monitors the toolkit knows, as the Qt-free rule of show_areas.h takes
// them, and word of any change to them.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

#include "hosts/show_areas.h"

class QScreen;

namespace orbelune {

struct MonitorList {
  std::vector<Monitor> monitors;  // device pixels; desktop: the X screen's number among them
  std::vector<QPointer<QScreen>> screens;  // the toolkit's screen of each monitor
};

MonitorList CurrentMonitors();

// Where a window covers the monitor of `area`: its screen and its geometry
// there in the toolkit's units.
QScreen* ScreenOf(const MonitorList& list, const ShowArea& area);
QRect LogicalRect(const MonitorList& list, const ShowArea& area);

// Calls `changed` (from inside a yield) whenever a monitor comes, goes, or
// changes its place or size, or the primary changes.
class MonitorWatch : public QObject {
 public:
  explicit MonitorWatch(std::function<void()> changed);

 private:
  void Watch(QScreen* screen);
  std::function<void()> changed_;
};

}  // namespace orbelune
