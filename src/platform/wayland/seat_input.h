#pragma once
// What the seat hands to the show: keys already translated by the
// compositor's keymap (its layout, dead keys and compose sequences, repeat),
// buttons and pointer moves on one of our surfaces.
#include <cstdint>
#include <string>

struct wl_surface;

namespace orbelune {

struct KeyPress {
  std::uint32_t keysym = 0;  // XKB_KEY_... after the layout
  std::string text;          // what the key types (UTF-8), empty for none
  bool repeated = false;     // a repeat of a key held down
};

class SeatInput {
 public:
  virtual void Key(const KeyPress& key) = 0;
  virtual void Button() = 0;
  // Surface-local position in pixels.
  virtual void PointerMoved(wl_surface* surface, double x, double y) = 0;

 protected:
  ~SeatInput() = default;
};

}  // namespace orbelune
