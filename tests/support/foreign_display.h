#pragma once
// Another program on the X server, as the tests need one: it owns windows into
// which ours are put, destroys them, asks our windows to close and reads
// pixels back.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace orbelune::test {

class ForeignDisplay {
 public:
  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Geometry& g) {
      return out << g.width << " x " << g.height << " at " << g.x << ", " << g.y;
    }
  };

  ForeignDisplay() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) throw std::runtime_error("no X display");
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
  }
  ~ForeignDisplay() { xcb_disconnect(c_); }
  ForeignDisplay(const ForeignDisplay&) = delete;
  ForeignDisplay& operator=(const ForeignDisplay&) = delete;

  xcb_connection_t* get() const { return c_; }
  xcb_window_t root() const { return screen_->root; }

  // A mapped window with a white background at (x, y) on the root window.
  xcb_window_t CreateWindow(int width, int height, int x = 20, int y = 20) {
    const xcb_window_t w = xcb_generate_id(c_);
    const std::uint32_t values[] = {screen_->white_pixel, 1};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, screen_->root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen_->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c_, w);
    Sync();
    return w;
  }

  // A mapped window that takes input but shows nothing (class InputOnly): no
  // window that draws can be a child of it.
  xcb_window_t CreateInputOnlyWindow(int width, int height, int x = 20, int y = 20) {
    const xcb_window_t w = xcb_generate_id(c_);
    const std::uint32_t values[] = {1};
    xcb_create_window(c_, 0, w, screen_->root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c_, w);
    Sync();
    return w;
  }

  // From now on, notes every window mapped straight onto the root window, where
  // it would show as a window of its own.
  void WatchTopLevelMaps() {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, screen_->root, XCB_CW_EVENT_MASK, &mask);
    Sync();
  }

  // The windows mapped onto the root window since WatchTopLevelMaps.
  std::vector<xcb_window_t> TopLevelMaps() {
    Sync();
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (map->event == screen_->root) mapped_.push_back(map->window);
      }
      std::free(event);
    }
    return mapped_;
  }

  // A mapped window with a white background at 0, 0 inside `parent`.
  xcb_window_t CreateChild(xcb_window_t parent, int width, int height) {
    const xcb_window_t w = xcb_generate_id(c_);
    const std::uint32_t values[] = {screen_->white_pixel};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, parent, 0, 0, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen_->root_visual, XCB_CW_BACK_PIXEL, values);
    xcb_map_window(c_, w);
    Sync();
    return w;
  }

  // As a window manager does when a window is minimised, or a dialog shows
  // another page: the window and all inside it can no longer be seen.
  void Unmap(xcb_window_t w) {
    xcb_unmap_window(c_, w);
    Sync();
  }
  void Map(xcb_window_t w) {
    xcb_map_window(c_, w);
    Sync();
  }
  // Moves `w` into `parent` at 0, 0 (a mapped window stays mapped).
  void Reparent(xcb_window_t w, xcb_window_t parent) {
    xcb_reparent_window(c_, w, parent, 0, 0);
    Sync();
  }

  void Destroy(xcb_window_t w) {
    xcb_destroy_window(c_, w);
    Sync();
  }

  void Resize(xcb_window_t w, int width, int height) {
    const std::uint32_t values[] = {static_cast<std::uint32_t>(width),
                                    static_cast<std::uint32_t>(height)};
    xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    Sync();
  }

  std::vector<xcb_window_t> Children(xcb_window_t w) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
    if (!tree) return {};
    const xcb_window_t* first = xcb_query_tree_children(tree);
    std::vector<xcb_window_t> children(first, first + xcb_query_tree_children_length(tree));
    std::free(tree);
    return children;
  }

  std::optional<Geometry> GeometryOf(xcb_window_t w) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
    if (!g) return std::nullopt;
    Geometry result{g->x, g->y, g->width, g->height};
    std::free(g);
    return result;
  }

  // The pixels of a rectangle of the window as 0x00RRGGBB, empty on failure.
  std::vector<std::uint32_t> Pixels(xcb_window_t w, int width, int height, int x = 0, int y = 0) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c_,
        xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), ~0u),
        nullptr);
    if (!image) return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    if (xcb_get_image_data_length(image) >= static_cast<int>(pixels.size() * 4))
      std::memcpy(pixels.data(), xcb_get_image_data(image), pixels.size() * 4);
    std::free(image);
    for (auto& p : pixels) p &= 0x00FFFFFF;
    return pixels;
  }

  // What a window manager sends when the user closes a window.
  void SendClose(xcb_window_t w) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = Atom("WM_PROTOCOLS");
    event.data.data32[0] = Atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    Sync();
  }

  // Tells the window's owner that the window was destroyed, which it was not.
  void SendFalseDestroyNotice(xcb_window_t w) {
    xcb_destroy_notify_event_t notice{};
    notice.response_type = XCB_DESTROY_NOTIFY;
    notice.event = notice.window = w;
    xcb_send_event(c_, 0, w, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&notice));
    Sync();
  }

  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
  }

  // Returns once the server has handled every request made so far.
  void Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

 private:
  xcb_connection_t* c_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  std::vector<xcb_window_t> mapped_;
};

}  // namespace orbelune::test
