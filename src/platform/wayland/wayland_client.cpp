#include "platform/wayland/wayland_client.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "ext-session-lock-v1-client-protocol.h"
#include "platform/wayland/wayland_seat.h"
#include "wlr-input-inhibitor-unstable-v1-client-protocol.h"
#include "platform/wayland/layer_shell_protocol.h"
#include "xdg-shell-client-protocol.h"

namespace orbelune {
namespace {

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
  static_cast<WaylandClient*>(data)->Global(registry, name, interface, version);
}

void OnGlobalRemove(void* data, wl_registry*, std::uint32_t name) {
  static_cast<WaylandClient*>(data)->GlobalRemoved(name);
}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

void OnGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                std::int32_t, const char*, const char*, std::int32_t) {}

void OnMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
            std::int32_t) {
  if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
  auto* output = static_cast<WaylandOutput*>(data);
  output->width = width;
  output->height = height;
}

void OnDone(void*, wl_output*) {}
void OnScale(void*, wl_output*, std::int32_t) {}
void OnName(void* data, wl_output*, const char* name) { static_cast<WaylandOutput*>(data)->label = name; }
void OnDescription(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {OnGeometry, OnMode, OnDone, OnScale, OnName, OnDescription};

// The shell takes a client that does not answer its pings for hung.
void OnPing(void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); }
const xdg_wm_base_listener kShellListener = {OnPing};

template <class T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
        std::uint32_t offered, std::uint32_t wanted) {
  return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

}  // namespace

std::unique_ptr<WaylandClient> WaylandClient::Connect() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return nullptr;
  std::unique_ptr<WaylandClient> client(new WaylandClient);
  client->display_ = display;
  client->registry_ = wl_display_get_registry(display);
  wl_registry_add_listener(client->registry_, &kRegistryListener, client.get());
  // The globals, then what the outputs and the seat say of themselves.
  if (!client->Roundtrip() || !client->Roundtrip()) return nullptr;
  client->started_ = true;
  return client;
}

WaylandClient::~WaylandClient() {
  seat_.reset();
  for (auto& output : outputs_) wl_output_destroy(output->output);
  if (globals_.sessionLock) ext_session_lock_manager_v1_destroy(globals_.sessionLock);
  // The layer shell's destroy request came with version 3; before, the
  // proxy just goes.
  if (globals_.layerShell && zwlr_layer_shell_v1_get_version(globals_.layerShell) >= 3)
    zwlr_layer_shell_v1_destroy(globals_.layerShell);
  else if (globals_.layerShell)
    wl_proxy_destroy(reinterpret_cast<wl_proxy*>(globals_.layerShell));
  if (globals_.inputInhibitor) zwlr_input_inhibit_manager_v1_destroy(globals_.inputInhibitor);
  if (globals_.shell) xdg_wm_base_destroy(globals_.shell);
  if (globals_.shm) wl_shm_destroy(globals_.shm);
  if (globals_.compositor) wl_compositor_destroy(globals_.compositor);
  if (registry_) wl_registry_destroy(registry_);
  wl_display_roundtrip(display_);
  wl_display_disconnect(display_);
}

void WaylandClient::Global(wl_registry* registry, std::uint32_t name, const char* interface,
                           std::uint32_t version) {
  const std::string kind = interface;
  if (kind == wl_compositor_interface.name) {
    globals_.compositor = Bind<wl_compositor>(registry, name, &wl_compositor_interface, version, 4);
  } else if (kind == wl_shm_interface.name) {
    globals_.shm = Bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
  } else if (kind == wl_seat_interface.name && !seat_) {
    seat_ = std::make_unique<WaylandSeat>(Bind<wl_seat>(registry, name, &wl_seat_interface, version, 5));
  } else if (kind == wl_output_interface.name) {
    AddOutput(registry, name, version);
  } else if (kind == ext_session_lock_manager_v1_interface.name) {
    globals_.sessionLock = Bind<ext_session_lock_manager_v1>(
        registry, name, &ext_session_lock_manager_v1_interface, version, 1);
  } else if (kind == zwlr_layer_shell_v1_interface.name) {
    globals_.layerShell =
        Bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface, version, 4);
  } else if (kind == xdg_wm_base_interface.name) {
    globals_.shell = Bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 2);
    xdg_wm_base_add_listener(globals_.shell, &kShellListener, nullptr);
  } else if (kind == zwlr_input_inhibit_manager_v1_interface.name) {
    globals_.inputInhibitor = Bind<zwlr_input_inhibit_manager_v1>(
        registry, name, &zwlr_input_inhibit_manager_v1_interface, version, 1);
  }
}

void WaylandClient::AddOutput(wl_registry* registry, std::uint32_t name, std::uint32_t version) {
  auto output = std::make_unique<WaylandOutput>();
  output->name = name;
  output->output = Bind<wl_output>(registry, name, &wl_output_interface, version, 4);
  wl_output_add_listener(output->output, &kOutputListener, output.get());
  outputs_.push_back(std::move(output));
  if (started_ && events_.added) events_.added(*outputs_.back());
}

void WaylandClient::GlobalRemoved(std::uint32_t name) {
  const auto gone = std::find_if(outputs_.begin(), outputs_.end(),
                                 [name](const auto& output) { return output->name == name; });
  if (gone == outputs_.end()) return;
  if (events_.removed) events_.removed(name);
  wl_output_destroy((*gone)->output);
  outputs_.erase(gone);
}

int WaylandClient::fd() const { return wl_display_get_fd(display_); }

bool WaylandClient::Broken() const { return wl_display_get_error(display_) != 0; }

void WaylandClient::Flush() { wl_display_flush(display_); }

bool WaylandClient::Roundtrip() { return wl_display_roundtrip(display_) >= 0; }

bool WaylandClient::DispatchPending() { return wl_display_dispatch_pending(display_) >= 0; }

bool WaylandClient::Dispatch(double seconds) {
  while (wl_display_prepare_read(display_) != 0)
    if (wl_display_dispatch_pending(display_) < 0) return false;
  wl_display_flush(display_);
  pollfd p{wl_display_get_fd(display_), POLLIN, 0};
  const int wait = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
  const int ready = ::poll(&p, 1, wait);
  if (ready > 0 && (p.revents & POLLIN)) {
    if (wl_display_read_events(display_) < 0) return false;
  } else {
    wl_display_cancel_read(display_);
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0 && (p.revents & (POLLERR | POLLHUP))) return false;
  }
  return wl_display_dispatch_pending(display_) >= 0;
}

}  // namespace orbelune
