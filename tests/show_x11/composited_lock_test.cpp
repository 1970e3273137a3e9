// The locked show under a compositing manager, which draws every window from
// a picture of its own: after another program's attack the desktop stays
// hidden and the show goes on animating, whatever the manager keeps of the
// windows it draws. Each case starts its manager on the test's display and
// stops it at the end.
#include <gtest/gtest.h>
#include <xcb/composite.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "show_x11/attacks.h"
#include "show_x11/compositing_manager.h"
#include "show_x11/covered_show.h"
#include "support/screen_checks.h"

namespace orbelune::test {
namespace {

struct Composited {
  const char* name;
  std::vector<std::string> manager;
  void (*act)(Attacker& a, XClient& x, xcb_window_t show, xcb_window_t desktop);
};

void Act(const char* attack, Attacker& a, XClient& x, xcb_window_t show, xcb_window_t desktop) {
  for (const Attack& at : kAttacks)
    if (std::string(at.name) == attack) return at.act(a, x, show, desktop);
  for (const Attack& at : kOverlayAttacks)
    if (std::string(at.name) == attack) return at.act(a, x, show, desktop);
  ADD_FAILURE() << "no attack " << attack;
}

// Whether a window of our own, never mapped, may be redirected manually: no
// manager holds the root's children.
bool NoManagerHoldsTheWindows(XClient& x) {
  xcb_connection_t* c = x.get();
  const xcb_window_t w = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_generic_error_t* refused =
      xcb_request_check(c, xcb_composite_redirect_window_checked(c, w, XCB_COMPOSITE_REDIRECT_MANUAL));
  std::free(refused);
  xcb_destroy_window(c, w);
  x.Sync();
  return refused == nullptr;
}

// The server grabbed while the border is given: the stack guard, waiting for
// a reply meanwhile, reads the news of it together with the reply. Again and
// again, since it has to be waiting just then; a border given again when it
// is there already changes nothing and tells nobody.
void BorderUnderAGrab(Attacker& a, XClient& x, xcb_window_t show, xcb_window_t desktop) {
  for (int i = 0; i < 10; ++i) {
    xcb_grab_server(x.get());
    x.Sync();
    SleepSeconds(0.05);
    Act("GivesItAWideGreenBorder", a, x, show, desktop);
    xcb_ungrab_server(x.get());
    x.Sync();
    SleepSeconds(0.1);
  }
}

const std::vector<Composited> kCases{
    // xcompmgr takes a new picture of a window only when its size changes,
    // not when its border does.
    {"XcompmgrAfterABorder",
     {"xcompmgr"},
     [](Attacker& a, XClient& x, xcb_window_t show, xcb_window_t desktop) {
       Act("GivesItAWideGreenBorder", a, x, show, desktop);
     }},
    // A manager that has stepped aside for the full-screen show holds no
    // redirection, so another program's own keeps the show off the screen.
    {"PicomSteppedAsideAndARedirection",
     {"picom", "--config", "/dev/null", "--unredir-if-possible"},
     [](Attacker& a, XClient& x, xcb_window_t show, xcb_window_t desktop) {
       ASSERT_TRUE(WaitUntil(5, [&] { return NoManagerHoldsTheWindows(x); }))
           << "picom does not step aside for the show";
       Act("RedirectsItOffTheScreen", a, x, show, desktop);
     }},
    {"PicomAfterBordersUnderAServerGrab", {"picom", "--config", "/dev/null"}, BorderUnderAGrab},
};

void PrintTo(const Composited& c, std::ostream* os) { *os << c.name; }

class CompositedLockTest : public CoveredShowTest, public ::testing::WithParamInterface<Composited> {};

TEST_P(CompositedLockTest, TheDesktopStaysHiddenAndTheShowAnimates) {
  CompositingManager manager(GetParam().manager);
  ASSERT_TRUE(manager.Up()) << GetParam().manager[0] << " does not draw the screen\n"
                            << manager.ErrorOutput();
  StartShow();
  const auto show = static_cast<xcb_window_t>(window_);
  {
    // Its windows and its redirection end with its connection.
    XClient other;
    Attacker a(other);
    GetParam().act(a, other, show, desktop_);
    const int shown = DesktopShown(0.05);
    std::printf("[ figure ] %s: %d of %d pixels of the desktop shown\n", GetParam().name, shown,
                x_.screenWidth() * x_.screenHeight());
    EXPECT_EQ(shown, 0) << "the desktop shows";
  }
  EXPECT_TRUE(WatchFlight(x_, 30).Seen()) << "the show is not seen animating";
  EXPECT_TRUE(x_.IsOnTop(show)) << "another window is over the show";
  EXPECT_TRUE(manager.Up()) << "the manager went\n" << manager.ErrorOutput();
}

INSTANTIATE_TEST_SUITE_P(WithAManager, CompositedLockTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace orbelune::test
