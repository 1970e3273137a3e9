#pragma once
// The monitors under the full-screen show on Linux: the toolkit's monitors
// and word of their changes, handed to the shared rule of other_monitors.h,
// with a MonitorWindow over each area but the lead.
#include <functional>
#include <memory>
#include <vector>

#include "hosts/other_monitors.h"
#include "hosts/qt/monitor_list.h"
#include "hosts/qt/monitor_window.h"
#include "platform/x11/stack_guard.h"

class QScreen;

namespace orbelune {

class Engine;
class ShowInput;

class ShowMonitors {
 public:
  explicit ShowMonitors(ShowInput& show);
  ~ShowMonitors();

  // Where the show window goes: the lead area's screen and geometry (no
  // screen when the toolkit knows no monitor).
  struct Lead {
    QScreen* screen = nullptr;
    QRect geometry;
  };
  // Reads the monitors and lays out the areas.
  Lead Lay();
  void BuildOthers() { others_.BuildOthers(); }
  void ShowOthers() { others_.ShowOthers(); }
  void PlaceOthers() { others_.PlaceOthers(); }
  void ReleaseOthers() { others_.ReleaseOthers(); }
  // The other monitors' windows and their places, to be kept on top.
  void AddKept(std::vector<KeptWindow>& kept) const;
  // Called before each pass of the frame loop: follows a change of monitors,
  // calling `coverLead` when the show window must cover another area, and
  // lists the other windows' engines that fly (see OtherMonitors::Follow).
  std::vector<Engine*> Follow(const std::function<void(const Lead&)>& coverLead, bool leadPaces);

 private:
  Lead LeadOf(const ShowArea& area) const;

  ShowInput& show_;
  MonitorList list_;
  OtherMonitors others_;
  MonitorWatch watch_;
  bool changed_ = false;
  int windowsMade_ = 0;  // numbered for the frame log
};

}  // namespace orbelune
