// The least any X client can do for a frame shown 60 times a second: wake on
// the beat, send one request that draws one pixel, and wait for the server's
// answer to a round trip (as a client that paces its frames by the server
// must). What it costs, itself and in the X server, is the floor under every
// figure of bench/show_cost.sh: none of the subjects can do a frame for less.
//
//   x_client_floor            # on $DISPLAY, until killed
#include <time.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kPeriodNs = 1'000'000'000L / 60;

void AddPeriod(timespec& t) {
  t.tv_nsec += kPeriodNs;
  if (t.tv_nsec >= 1'000'000'000L) {
    t.tv_nsec -= 1'000'000'000L;
    ++t.tv_sec;
  }
}

}  // namespace

int main() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "x_client_floor: no X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, root, 0, nullptr);
  timespec beat{};
  clock_gettime(CLOCK_MONOTONIC, &beat);
  for (int frame = 0;; ++frame) {
    AddPeriod(beat);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &beat, nullptr);
    const xcb_rectangle_t pixel{static_cast<std::int16_t>(frame % 2), 0, 1, 1};
    xcb_poly_fill_rectangle(c, root, gc, 1, &pixel);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (xcb_connection_has_error(c)) return 0;
  }
}
