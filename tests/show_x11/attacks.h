#pragma once
// Another program of the display trying to bring the desktop back over the
// show, with requests any client may make: its windows are green, as the
// desktop under the show is, so every green pixel on the screen is desktop.
#include <xcb/composite.h>
#include <xcb/res.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/x11/window_maker.h"
#include "support/x_client.h"

namespace orbelune::test {

inline constexpr std::uint32_t kGreen = 0x00FF00;
inline int GreenPixels(const Screenshot& s) {
  int n = 0;
  for (const std::uint32_t p : s.pixels) n += (p & 0xFFFFFF) == kGreen;
  return n;
}

// The attacker: a connection of its own and green windows.
class Attacker {
 public:
  explicit Attacker(XClient& x) : x_(x) {}
  xcb_window_t Window(int x, int y, int width, int height, bool overrideRedirect) {
    xcb_connection_t* c = x_.get();
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t values[] = {kGreen, overrideRedirect ? 1u : 0u};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, x_.root(), static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, w);
    x_.Sync();
    return w;
  }
  // A green window inside the Composite overlay window, which is drawn over
  // every ordinary window.
  xcb_window_t OverlayWindow() {
    xcb_connection_t* c = x_.get();
    std::unique_ptr<xcb_composite_get_overlay_window_reply_t, decltype(&std::free)> overlay(
        xcb_composite_get_overlay_window_reply(c, xcb_composite_get_overlay_window(c, x_.root()), nullptr),
        &std::free);
    if (!overlay) return XCB_WINDOW_NONE;
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t values[] = {kGreen, 1u};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, overlay->overlay_win, 0, 0,
                      static_cast<std::uint16_t>(x_.screenWidth()),
                      static_cast<std::uint16_t>(x_.screenHeight()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, w);
    x_.Sync();
    return w;
  }
  void Configure(xcb_window_t w, std::uint16_t mask, std::vector<std::uint32_t> values) {
    xcb_configure_window(x_.get(), w, mask, values.data());
    x_.Sync();
  }
  // Input that nobody typed, sent to the window's maker (SendEvent): a key,
  // a button or a move (`type`, with `detail` the key code or button) at
  // x, y in the window.
  void SendInput(xcb_window_t w, std::uint8_t type, std::uint8_t detail, int x, int y) {
    xcb_key_press_event_t e{};  // buttons and moves have the same layout
    e.response_type = type;
    e.detail = detail;
    e.root = x_.root();
    e.event = w;
    e.event_x = e.root_x = static_cast<std::int16_t>(x);
    e.event_y = e.root_y = static_cast<std::int16_t>(y);
    e.same_screen = 1;
    xcb_send_event(x_.get(), 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    x_.Sync();
  }

  // Every connection of the show's process to the server cut but the one
  // that made `show` (KillClient: any client may end any other's connection,
  // which the server lists with the X-Resource extension). How many were cut.
  int CutTheShowsOtherConnections(xcb_window_t show) {
    xcb_connection_t* c = x_.get();
    const std::optional<pid_t> pid = WindowMaker(c, show);
    if (!pid) return 0;
    const std::uint32_t base = show & ~xcb_get_setup(c)->resource_id_mask;
    const xcb_res_client_id_spec_t everyone{0, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    std::unique_ptr<xcb_res_query_client_ids_reply_t, decltype(&std::free)> ids(
        xcb_res_query_client_ids_reply(c, xcb_res_query_client_ids(c, 1, &everyone), nullptr), &std::free);
    int cut = 0;
    for (auto it = xcb_res_query_client_ids_ids_iterator(ids.get()); ids && it.rem;
         xcb_res_client_id_value_next(&it)) {
      const bool theShows = xcb_res_client_id_value_value_length(it.data) >= 1 &&
                            static_cast<pid_t>(*xcb_res_client_id_value_value(it.data)) == *pid;
      if (!theShows || it.data->spec.client == base) continue;
      xcb_kill_client(c, it.data->spec.client);
      ++cut;
    }
    x_.Sync();
    return cut;
  }

  // The connection of the show's process that made the window right under
  // `show` (its stand-in: the guard's) cut. Whether one was.
  bool CutTheConnectionUnder(xcb_window_t show) {
    xcb_connection_t* c = x_.get();
    const std::optional<pid_t> pid = WindowMaker(c, show);
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, x_.root()), nullptr), &std::free);
    if (!pid || !tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 1; i < xcb_query_tree_children_length(tree.get()); ++i) {
      if (children[i] != show || WindowMaker(c, children[i - 1]) != pid) continue;
      xcb_kill_client(c, children[i - 1]);
      x_.Sync();
      return true;
    }
    return false;
  }

 private:
  XClient& x_;
};

struct Attack {
  const char* name;
  void (*act)(Attacker& a, XClient& x, xcb_window_t show, xcb_window_t desktop);
};

// The attacks, each on a show running over the desktop window `desktop`.
inline const std::array<Attack, 9> kAttacks{
    Attack{"ReparentsItIntoAWindowOfItsOwn",
           [](Attacker& a, XClient& x, xcb_window_t show, xcb_window_t) {
             const xcb_window_t box = a.Window(0, 0, 200, 200, false);
             xcb_reparent_window(x.get(), show, box, 0, 0);
             x.Sync();
           }},
    Attack{"MapsAnOverrideRedirectWindowOverIt",
           [](Attacker& a, XClient& x, xcb_window_t, xcb_window_t) {
             a.Window(0, 0, x.screenWidth(), x.screenHeight(), true);
           }},
    Attack{"LowersIt",
           [](Attacker& a, XClient&, xcb_window_t show, xcb_window_t) {
             a.Configure(show, XCB_CONFIG_WINDOW_STACK_MODE, {XCB_STACK_MODE_BELOW});
           }},
    Attack{"MovesIt",
           [](Attacker& a, XClient&, xcb_window_t show, xcb_window_t) {
             a.Configure(show, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, {400, 300});
           }},
    Attack{"ResizesIt",
           [](Attacker& a, XClient&, xcb_window_t show, xcb_window_t) {
             a.Configure(show, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, {100, 100});
           }},
    Attack{"RaisesAWindowOfItsOwn",
           [](Attacker& a, XClient&, xcb_window_t, xcb_window_t desktop) {
             a.Configure(desktop, XCB_CONFIG_WINDOW_STACK_MODE, {XCB_STACK_MODE_ABOVE});
           }},
    Attack{"MapsANewWindow",
           [](Attacker& a, XClient& x, xcb_window_t, xcb_window_t) {
             a.Window(0, 0, x.screenWidth(), x.screenHeight(), false);
           }},
    Attack{"CutsItToASquare",
           [](Attacker&, XClient& x, xcb_window_t show, xcb_window_t) {
             const xcb_rectangle_t square{0, 0, 100, 100};
             xcb_shape_rectangles(x.get(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                                  XCB_CLIP_ORDERING_UNSORTED, show, 0, 0, 1, &square);
             x.Sync();
           }},
    Attack{"GivesItAWideGreenBorder",
           [](Attacker& a, XClient& x, xcb_window_t show, xcb_window_t) {
             xcb_change_window_attributes(x.get(), show, XCB_CW_BORDER_PIXEL, &kGreen);
             a.Configure(show, XCB_CONFIG_WINDOW_BORDER_WIDTH, {300});
           }},
};

// Attacks that the show can only outlast, not prevent, measured rather than
// asserted one by one.
inline const std::array<Attack, 2> kOverlayAttacks{
    // The show's pixels then go to a picture that only the attacker sees.
    Attack{"RedirectsItOffTheScreen",
           [](Attacker&, XClient& x, xcb_window_t show, xcb_window_t) {
             xcb_composite_redirect_window(x.get(), show, XCB_COMPOSITE_REDIRECT_MANUAL);
             x.Sync();
           }},
    Attack{"PutsAWindowOnTheCompositeOverlay",
           [](Attacker& a, XClient&, xcb_window_t, xcb_window_t) { a.OverlayWindow(); }},
};

}  // namespace orbelune::test
