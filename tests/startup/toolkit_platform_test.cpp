/*
 * Checks the choice of the Qt platform from what the session offers, what was asked for and
 * whether an X11 window is needed. ChoosePlatform gets the session as plain values plus a function
 * that answers for X11, so no real display is involved. The first test compares the results over a
 * table of sessions; the second counts how often the X11 function is called.
 */
#include "platform/toolkit_platform.h"

#include <gtest/gtest.h>

namespace orbelune {
namespace {

// Names for the bare bools, so that a table row can be read without counting its columns.
constexpr bool kX11 = true, kNoX11 = false, kWayland = true, kNoWayland = false, kPlugin = true,
               kNoPlugin = false, kNeedsX11 = true, kAnyWindow = false;

TEST(ToolkitPlatformTest, NativeWhereTheSessionOffersItX11WhereNeededAndAPlainWordWhereNeither) {
  // An empty platform has two meanings, told apart by the refusal: without a refusal the request
  // stands as it is (wayland with its plugin, offscreen, xcb), with one there is no platform to
  // run on. A request for wayland is overruled with "xcb" when a window id is needed or the plugin
  // is missing, provided X11 answers.
  const struct {
    const char* what;
    const char* requested;
    bool x11, wayland, plugin, needsX11;
    const char* platform;
    const char* refusal;  // a word the refusal holds; empty: none
  } cases[] = {
      {"an X11 session", "", kX11, kNoWayland, kPlugin, kAnyWindow, "xcb", ""},
      {"an X11 session, a window id", "", kX11, kNoWayland, kNoPlugin, kNeedsX11, "xcb", ""},
      // Both: the compositor's own windows, and X11 for what needs window ids.
      {"Wayland with Xwayland", "", kX11, kWayland, kPlugin, kAnyWindow, "wayland", ""},
      {"Wayland with Xwayland, wayland asked for", "wayland", kX11, kWayland, kPlugin, kAnyWindow,
       "", ""},
      {"Wayland with Xwayland, a window id", "wayland", kX11, kWayland, kPlugin, kNeedsX11, "xcb",
       ""},
      {"Wayland with Xwayland, no plugin", "", kX11, kWayland, kNoPlugin, kAnyWindow, "xcb", ""},
      {"Wayland with Xwayland, no plugin, wayland asked for", "wayland", kX11, kWayland, kNoPlugin,
       kAnyWindow, "xcb", ""},
      {"a list with wayland first", "wayland;xcb", kX11, kWayland, kNoPlugin, kNeedsX11, "xcb", ""},
      {"Wayland alone", "", kNoX11, kWayland, kPlugin, kAnyWindow, "wayland", ""},
      {"Wayland alone, wayland-egl asked for", "wayland-egl", kNoX11, kWayland, kPlugin, kAnyWindow,
       "", ""},
      {"Wayland alone, no plugin", "", kNoX11, kWayland, kNoPlugin, kAnyWindow, "",
       "apt install qt6-wayland"},
      {"Wayland alone, no plugin, wayland asked for", "wayland", kNoX11, kWayland, kNoPlugin,
       kAnyWindow, "", "apt install xwayland"},
      {"Wayland alone, a window id", "", kNoX11, kWayland, kPlugin, kNeedsX11, "",
       "draws into an X11 window"},
      {"Wayland alone, a window id, no plugin", "wayland", kNoX11, kWayland, kNoPlugin, kNeedsX11,
       "", "apt install xwayland"},
      // A compositor named but not answering is no Wayland session.
      {"a Wayland session gone, X11 left", "", kX11, kNoWayland, kPlugin, kAnyWindow, "xcb", ""},
      {"no display at all", "", kNoX11, kNoWayland, kPlugin, kAnyWindow, "", "needs a display"},
      {"no display at all, a window id", "", kNoX11, kNoWayland, kPlugin, kNeedsX11, "",
       "needs an X11 display"},
      {"offscreen asked for", "offscreen", kNoX11, kNoWayland, kNoPlugin, kNeedsX11, "", ""},
      {"xcb asked for", "xcb", kNoX11, kWayland, kPlugin, kAnyWindow, "", ""},
  };
  for (const auto& c : cases) {
    // X11 is handed over as a function, not as a value, so that ChoosePlatform decides whether to
    // ask at all.
    const SessionDisplays session{c.requested, c.wayland, c.plugin, [&c] { return c.x11; }};
    const PlatformChoice choice = ChoosePlatform(session, c.needsX11);
    EXPECT_EQ(choice.platform, c.platform) << c.what;
    // Tests whether the expected refusal is non-empty. An empty one must be compared for equality,
    // since a search for "" succeeds in any text.
    if (*c.refusal)
      EXPECT_NE(choice.refusal.find(c.refusal), std::string::npos) << c.what << ": " << choice.refusal;
    else
      EXPECT_EQ(choice.refusal, "") << c.what;
    // Through Xwayland for want of the Wayland platform, the user learns what
    // to install.
    const bool fallback = c.wayland && !c.plugin && !c.needsX11 && choice.platform == "xcb";
    // Compared in both directions: the hint has to be there in the fallback and absent otherwise,
    // for instance when a window id is what forces xcb.
    EXPECT_EQ(choice.note.find("apt install qt6-wayland") != std::string::npos, fallback) << c.what;
  }
}

// Asking whether an X11 display answers makes a compositor start Xwayland:
// a run that goes native, or one the user chose a platform for, never asks.
TEST(ToolkitPlatformTest, TheX11DisplayIsAskedOnlyWhenTheChoiceDependsOnIt) {
  int asked = 0;
  const auto x11 = [&asked] {
    ++asked;
    return true;
  };
  // The first call can go native and the second has a platform the user named, so neither needs
  // the answer, although the second wants an X11 window.
  ChoosePlatform(SessionDisplays{"", kWayland, kPlugin, x11}, kAnyWindow);
  ChoosePlatform(SessionDisplays{"offscreen", kNoWayland, kNoPlugin, x11}, kNeedsX11);
  EXPECT_EQ(asked, 0);
  // Now a window id is needed under Wayland, so the answer matters, and it is asked for exactly
  // once.
  EXPECT_EQ(ChoosePlatform(SessionDisplays{"", kWayland, kPlugin, x11}, kNeedsX11).platform, "xcb");
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace orbelune
