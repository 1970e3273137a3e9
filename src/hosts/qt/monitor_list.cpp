/*
 * Takes a snapshot of the toolkit's screens and maps an area of it back to a screen. The
 * snapshot's two lists are filled in step, so one index serves both. The watcher only signals that
 * something changed; a new snapshot must then be taken.
 */
#include "hosts/qt/monitor_list.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace orbelune {
namespace {

int Pixels(qreal logical, qreal ratio) { return static_cast<int>(std::lround(logical * ratio)); }

}  // namespace

MonitorList CurrentMonitors() {
  MonitorList list;
  const QScreen* primary = QGuiApplication::primaryScreen();
  // Screens that are one another's virtual siblings share an X screen.
  std::vector<QList<QScreen*>> desktops;
  for (QScreen* screen : QGuiApplication::screens()) {
    int desktop = 0;
    // Finds the first sibling group holding this screen; with none, the index equals the group
    // count and becomes the new group's number.
    while (desktop < static_cast<int>(desktops.size()) &&
           !desktops[static_cast<std::size_t>(desktop)].contains(screen))
      ++desktop;
    if (desktop == static_cast<int>(desktops.size())) desktops.push_back(screen->virtualSiblings());
    const QRect g = screen->geometry();
    const qreal r = screen->devicePixelRatio();
    // Edges are rounded, not sizes, so neighbours at one ratio still meet: x 1281, width 1001 at
    // 1.25 gives 1601 to 2853.
    const RECT rect{Pixels(g.x(), r), Pixels(g.y(), r), Pixels(g.x() + g.width(), r),
                    Pixels(g.y() + g.height(), r)};
    list.monitors.push_back(Monitor{desktop, rect, screen == primary});
    list.screens.emplace_back(screen);
  }
  return list;
}

QScreen* ScreenOf(const MonitorList& list, const ShowArea& area) {
  // Null for an index past the end, or once the screen has been deleted.
  return area.monitor < list.screens.size() ? list.screens[area.monitor].data() : nullptr;
}

QRect LogicalRect(const MonitorList& list, const ShowArea& area) {
  const QScreen* screen = ScreenOf(list, area);
  return screen ? screen->geometry() : QRect();
}

MonitorWatch::MonitorWatch(std::function<void()> changed) : changed_(std::move(changed)) {
  auto* app = qGuiApp;
  if (!app) return;
  connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* s) {
    // A new screen needs its own geometry connection before the change is reported.
    Watch(s);
    changed_();
  });
  connect(app, &QGuiApplication::screenRemoved, this, [this] { changed_(); });
  connect(app, &QGuiApplication::primaryScreenChanged, this, [this] { changed_(); });
  for (QScreen* s : QGuiApplication::screens()) Watch(s);
}

void MonitorWatch::Watch(QScreen* screen) {
  connect(screen, &QScreen::geometryChanged, this, [this] { changed_(); });
}

}  // namespace orbelune
