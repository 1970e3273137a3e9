#pragma once
// The seat: its keyboard (WaylandKeyboard) and its pointer, which shows no
// cursor over our surfaces. Everything goes to one SeatInput.
#include <memory>

#include "platform/wayland/seat_input.h"
#include "platform/wayland/wayland_keyboard.h"

struct wl_pointer;
struct wl_seat;
struct wl_surface;

namespace orbelune {

class WaylandSeat {
 public:
  explicit WaylandSeat(wl_seat* seat);
  ~WaylandSeat();
  WaylandSeat(const WaylandSeat&) = delete;
  WaylandSeat& operator=(const WaylandSeat&) = delete;

  void SetInput(SeatInput* input);
  WaylandKeyboard* keyboard() const { return keyboard_.get(); }

  // The protocol's events.
  void Capabilities(std::uint32_t capabilities);
  void PointerEntered(std::uint32_t serial, wl_surface* surface, double x, double y);
  void PointerMoved(double x, double y);
  void ButtonPressed();

 private:
  wl_seat* seat_;
  SeatInput* input_ = nullptr;
  std::unique_ptr<WaylandKeyboard> keyboard_;
  wl_pointer* pointer_ = nullptr;
  wl_surface* under_ = nullptr;  // the surface the pointer is over
};

}  // namespace orbelune
