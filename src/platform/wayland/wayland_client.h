#pragma once
// One connection of our own to the Wayland compositor, beside the toolkit's:
// the globals the show's host binds (compositor, shared memory, the seat, the
// outputs, and whichever of the session lock, the layer shell, the input
// inhibitor and the desktop's shell (xdg-shell) the compositor offers),
// followed as outputs come and go.
//
//   auto client = WaylandClient::Connect();   // nullptr: no compositor
//   client->SetOutputEvents({added, removed});
//   client->Dispatch(0.1);                    // events for up to 0.1 s
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct xdg_wm_base;
struct ext_session_lock_manager_v1;
struct zwlr_input_inhibit_manager_v1;
struct zwlr_layer_shell_v1;

namespace orbelune {

class WaylandSeat;

struct WaylandOutput {
  wl_output* output = nullptr;
  std::uint32_t name = 0;  // the registry's name of the global
  std::string label;       // the compositor's name for it ("HEADLESS-1")
  int width = 0, height = 0;
};

struct WaylandGlobals {
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  ext_session_lock_manager_v1* sessionLock = nullptr;
  zwlr_layer_shell_v1* layerShell = nullptr;
  zwlr_input_inhibit_manager_v1* inputInhibitor = nullptr;
  xdg_wm_base* shell = nullptr;
};

struct OutputEvents {
  std::function<void(WaylandOutput&)> added;  // after the first round trip only
  std::function<void(std::uint32_t name)> removed;
};

class WaylandClient {
 public:
  // The session's compositor ($WAYLAND_DISPLAY), its globals bound and the
  // outputs described; nullptr when none answers.
  static std::unique_ptr<WaylandClient> Connect();
  ~WaylandClient();
  WaylandClient(const WaylandClient&) = delete;
  WaylandClient& operator=(const WaylandClient&) = delete;

  wl_display* display() const { return display_; }
  int fd() const;
  const WaylandGlobals& globals() const { return globals_; }
  const std::vector<std::unique_ptr<WaylandOutput>>& outputs() const { return outputs_; }
  WaylandSeat* seat() const { return seat_.get(); }
  void SetOutputEvents(OutputEvents events) { events_ = std::move(events); }

  // Sends what is queued, then waits up to `seconds` for events and handles
  // them. False once the connection is broken.
  bool Dispatch(double seconds);
  // Handles what has already been read, without waiting.
  bool DispatchPending();
  bool Roundtrip();
  void Flush();
  bool Broken() const;

  // Registry callbacks (C listeners).
  void Global(wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version);
  void GlobalRemoved(std::uint32_t name);

 private:
  WaylandClient() = default;
  void AddOutput(wl_registry* registry, std::uint32_t name, std::uint32_t version);

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  WaylandGlobals globals_;
  std::vector<std::unique_ptr<WaylandOutput>> outputs_;
  std::unique_ptr<WaylandSeat> seat_;
  OutputEvents events_;
  bool started_ = false;  // the first round trip is over
};

}  // namespace orbelune
