#pragma once
// Against what no raise can answer in time: another program's windows in the
// Composite overlay window, which the server draws over every child of the
// root, and floods of new windows, each over the show until it is raised
// again. Either makes a black cover of ours stand in the overlay, on top of
// its other children (OverlayCover), until a second after the attack.
#include <xcb/xcb.h>

#include <chrono>
#include <memory>

namespace orbelune {

class OverlayCover;

class FloodWatch {
 public:
  // Finds the overlay before anything else watches the root: finding it
  // makes and unmakes it, which would read as a threat.
  FloodWatch(xcb_connection_t* c, xcb_window_t root);
  ~FloodWatch();
  FloodWatch(const FloodWatch&) = delete;
  FloodWatch& operator=(const FloodWatch&) = delete;

  // One event of the roots' or the overlay's substructure; `ours` says
  // whether the window it is about is one of the program's.
  void Read(const xcb_generic_event_t* event, bool ours);
  // Once a frame: the cover goes when the attack has been over for a while.
  void EndWhenCalm();
  xcb_window_t cover() const;

 private:
  using Clock = std::chrono::steady_clock;
  bool Threat(const xcb_generic_event_t* event, bool ours);
  void Threatened();
  bool OthersInOverlay();

  xcb_connection_t* c_;
  xcb_window_t root_;
  xcb_window_t overlay_ = XCB_WINDOW_NONE;  // where the server has one
  std::unique_ptr<OverlayCover> cover_;    // while threatened
  Clock::time_point lastThreat_{}, floodStart_{};
  int floodMaps_ = 0;
};

}  // namespace orbelune
