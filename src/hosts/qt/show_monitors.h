#pragma once
// The monitors under the full-screen show: which area the show window covers
// (the lead, on the primary monitor) and a MonitorWindow over each other
// area. A change of monitors during the show is only noted when it comes
// (inside a yield) and followed at the next pass of the frame loop: windows
// whose area is gone are released and destroyed there, new areas get a
// window and a fresh flight, the areas that stay fly on undisturbed.
#include <functional>
#include <memory>
#include <vector>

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
  void BuildOthers();  // a window and its surfaces over each area but the lead
  void ShowOthers();
  void PlaceOthers();
  void ReleaseOthers();
  // The other monitors' windows and their places, to be kept on top.
  void AddKept(std::vector<KeptWindow>& kept) const;
  // Called before each pass of the frame loop: follows a change of monitors,
  // calling `coverLead` when the show window must cover another area, and
  // lists the other windows' engines that fly. The pass is paced once: by
  // the show window when `leadPaces`, else by the first of these.
  std::vector<Engine*> Follow(const std::function<void(const Lead&)>& coverLead, bool leadPaces);

 private:
  std::unique_ptr<MonitorWindow> NewWindow(const ShowArea& area) const;

  ShowInput& show_;
  MonitorList list_;
  std::vector<ShowArea> areas_;                         // the lead first
  std::vector<std::unique_ptr<MonitorWindow>> others_;  // one per area after the lead
  MonitorWatch watch_;
  bool changed_ = false;
  bool running_ = true;  // until ReleaseOthers: fresh windows fly at once
};

}  // namespace orbelune
