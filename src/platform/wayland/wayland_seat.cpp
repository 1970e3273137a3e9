#include "platform/wayland/wayland_seat.h"

#include <wayland-client.h>

namespace orbelune {
namespace {

WaylandKeyboard& Keyboard(void* data) { return *static_cast<WaylandKeyboard*>(data); }

void OnKeymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
  Keyboard(data).Keymap(format, fd, size);
}
void OnEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void OnLeave(void* data, wl_keyboard*, std::uint32_t, wl_surface*) { Keyboard(data).Left(); }
void OnKey(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state) {
  Keyboard(data).KeyEvent(key, state);
}
void OnModifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed,
                 std::uint32_t latched, std::uint32_t locked, std::uint32_t group) {
  Keyboard(data).Modifiers(depressed, latched, locked, group);
}
void OnRepeatInfo(void* data, wl_keyboard*, std::int32_t rate, std::int32_t delay) {
  Keyboard(data).RepeatInfo(rate, delay);
}

const wl_keyboard_listener kKeyboardListener = {OnKeymap, OnEnter, OnLeave, OnKey, OnModifiers, OnRepeatInfo};

WaylandSeat& Seat(void* data) { return *static_cast<WaylandSeat*>(data); }

void OnPointerEnter(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface,
                    wl_fixed_t x, wl_fixed_t y) {
  Seat(data).PointerEntered(serial, surface, wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void OnPointerLeave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
void OnMotion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  Seat(data).PointerMoved(wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void OnButton(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
  if (state == WL_POINTER_BUTTON_STATE_PRESSED) Seat(data).ButtonPressed();
}
void OnAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void OnFrame(void*, wl_pointer*) {}
void OnAxisSource(void*, wl_pointer*, std::uint32_t) {}
void OnAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void OnAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void OnAxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

const wl_pointer_listener kPointerListener = {OnPointerEnter, OnPointerLeave, OnMotion, OnButton,
                                              OnAxis, OnFrame, OnAxisSource, OnAxisStop, OnAxisDiscrete,
                                              OnAxisValue120};

void OnCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
  Seat(data).Capabilities(capabilities);
}
void OnSeatName(void*, wl_seat*, const char*) {}

const wl_seat_listener kSeatListener = {OnCapabilities, OnSeatName};

}  // namespace

WaylandSeat::WaylandSeat(wl_seat* seat) : seat_(seat) { wl_seat_add_listener(seat_, &kSeatListener, this); }

WaylandSeat::~WaylandSeat() {
  keyboard_.reset();
  if (pointer_) wl_pointer_release(pointer_);
  wl_seat_release(seat_);
}

void WaylandSeat::SetInput(SeatInput* input) {
  input_ = input;
  if (keyboard_) keyboard_->SetInput(input);
}

void WaylandSeat::Capabilities(std::uint32_t capabilities) {
  const bool keys = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
  if (keys && !keyboard_) {
    wl_keyboard* keyboard = wl_seat_get_keyboard(seat_);
    keyboard_ = std::make_unique<WaylandKeyboard>(keyboard);
    wl_keyboard_add_listener(keyboard, &kKeyboardListener, keyboard_.get());
    keyboard_->SetInput(input_);
  } else if (!keys) {
    keyboard_.reset();
  }
  const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
  if (pointer && !pointer_) {
    pointer_ = wl_seat_get_pointer(seat_);
    wl_pointer_add_listener(pointer_, &kPointerListener, this);
  } else if (!pointer && pointer_) {
    wl_pointer_release(pointer_);
    pointer_ = nullptr;
  }
}

// The show hides the pointer over its surfaces.
void WaylandSeat::PointerEntered(std::uint32_t serial, wl_surface* surface, double x, double y) {
  under_ = surface;
  wl_pointer_set_cursor(pointer_, serial, nullptr, 0, 0);
  if (input_) input_->PointerMoved(surface, x, y);
}

void WaylandSeat::PointerMoved(double x, double y) {
  if (input_ && under_) input_->PointerMoved(under_, x, y);
}

void WaylandSeat::ButtonPressed() {
  if (input_) input_->Button();
}

}  // namespace orbelune
