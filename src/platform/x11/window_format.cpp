/*
 * Answers with one round trip for the window's attributes; the rest is read from the setup data
 * the connection already holds. Byte order is compared first, then the window's visual gives a
 * depth, and that depth must have a 32-bit pixmap format. The first test to fail ends the search
 * with no depth.
 */
#include "platform/x11/window_format.h"

#include <bit>
#include <cstdlib>

#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

constexpr std::uint8_t kHostImageOrder =
    std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;

bool IsRgb(const xcb_visualtype_t& v) {
  return v._class == XCB_VISUAL_CLASS_TRUE_COLOR && v.red_mask == 0xFF0000 &&
         v.green_mask == 0x00FF00 && v.blue_mask == 0x0000FF;
}

// The depth of `visual` when it is such a visual on any screen.
std::optional<std::uint8_t> RgbVisualDepth(const xcb_setup_t* setup, xcb_visualid_t visual) {
  for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
    for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
      for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
        if (v.data->visual_id == visual) {
          // An id names a single visual, so looking further after a mismatch would find nothing.
          if (!IsRgb(*v.data)) return std::nullopt;
          return d.data->depth;
        }
      }
    }
  }
  return std::nullopt;
}

// Depth counts the meaningful bits, not the storage: depth 24 may be kept in 32 bits a pixel,
// which passes, or packed in 24, which does not.
bool HasWordPixels(const xcb_setup_t* setup, std::uint8_t depth) {
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
    if (f.data->depth == depth) return f.data->bits_per_pixel == 32;
  }
  return false;
}

}  // namespace

std::optional<std::uint8_t> Rgb32WindowDepth(xcb_connection_t* c, xcb_window_t window) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (!setup || setup->image_byte_order != kHostImageOrder) return std::nullopt;
  xcb_generic_error_t* gone = nullptr;  // taken here, so that it is never reported
  XReply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), &gone));
  // Still null after a successful reply, which free accepts.
  std::free(gone);
  if (!attributes) return std::nullopt;
  const std::optional<std::uint8_t> depth = RgbVisualDepth(setup, attributes->visual);
  if (!depth || !HasWordPixels(setup, *depth)) return std::nullopt;
  return depth;
}

}  // namespace orbelune
