#pragma once
// The show on one more monitor: a borderless black window over it, on top,
// with a flight of its own (a run of the engine over the show's settings and
// run flags) when the monitor has room for one. All its input goes
// to the show; it never ends the run itself.
#include <QWidget>
#include <memory>

#include "engine/engine.h"
#include "hosts/monitor_flight.h"
#include "hosts/other_monitors.h"
#include "hosts/show_areas.h"
#include "platform/gdi.h"
#include "platform/linux/own_window_watch.h"
#include "platform/qt/covered_window.h"

class QScreen;

namespace orbelune {

class ShowInput;
class SurfaceWidget;

class MonitorWindow : public CoveredWindow, public OtherMonitorWindow {
 public:
  // `geometry` is the area's place in the toolkit's units on `screen`;
  // `monitor` numbers the show's windows for the frame log (2 and on).
  MonitorWindow(ShowInput& show, QScreen* screen, const QRect& geometry, const ShowArea& area,
                int monitor);
  ~MonitorWindow() override;  // releases what Build made

  const ShowArea& Area() const override { return area_; }
  // Where it belongs, in the toolkit's units.
  QRect Belongs() const { return place_; }
  // The load's part: the flight's run. Its errors, like its frames', are not
  // reported: the primary's run reports the same ones.
  void Build(const FlightShare& share) override;
  void ShowOver() override;  // over its monitor, without taking the focus
  void Place() override { flight_.Place(); }  // the activation's part
  // This window's engine while it has a flight to draw.
  Engine* Flying() override { return flight_.Flying(); }
  // The close handler's part: black at once, the surfaces released.
  void Release() override;
  bool Gone() const override { return gone_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  ShowInput& show_;
  ShowArea area_;
  QRect place_;
  MonitorFlight flight_;
  SurfaceWidget* surface_ = nullptr;
  std::unique_ptr<OwnWindowWatch> watch_;  // what other programs do to the window
  bool gone_ = false;  // another program destroyed the native window
};

}  // namespace orbelune
