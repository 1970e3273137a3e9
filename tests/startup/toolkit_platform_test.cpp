#include "platform/toolkit_platform.h"

#include <gtest/gtest.h>

namespace orbelune {
namespace {

TEST(ToolkitPlatformTest, X11WhereverTheSessionHasItAndAPlainWordWhereItHasNot) {
  const struct {
    const char* what;
    SessionDisplays session;
    bool needsX11;
    const char* platform;
    const char* refusal;  // a word the refusal holds; empty: none
  } cases[] = {
      {"an X11 session", {"", true, false, false}, true, "xcb", ""},
      {"Wayland with Xwayland", {"", true, true, true}, false, "xcb", ""},
      {"Wayland with Xwayland, wayland asked for", {"wayland", true, true, true}, false, "xcb", ""},
      {"a list with wayland first", {"wayland;xcb", true, true, false}, true, "xcb", ""},
      {"Wayland alone", {"", false, true, true}, false, "", "apt install xwayland"},
      {"Wayland alone, wayland asked for, no plugin", {"wayland", false, true, false}, false, "",
       "Xwayland"},
      {"Wayland alone, wayland asked for, a window id needed", {"wayland", false, true, true}, true,
       "", "Xwayland"},
      // The settings dialog and the show on the toolkit's own Wayland platform.
      {"Wayland alone, wayland asked for", {"wayland-egl", false, true, true}, false, "", ""},
      {"no display at all", {"", false, false, false}, false, "", "needs an X11 display"},
      {"offscreen asked for", {"offscreen", false, false, false}, true, "", ""},
      {"xcb asked for", {"xcb", false, true, false}, true, "", ""},
  };
  for (const auto& c : cases) {
    const PlatformChoice choice = ChoosePlatform(c.session, c.needsX11);
    EXPECT_EQ(choice.platform, c.platform) << c.what;
    if (*c.refusal)
      EXPECT_NE(choice.refusal.find(c.refusal), std::string::npos) << c.what << ": " << choice.refusal;
    else
      EXPECT_EQ(choice.refusal, "") << c.what;
  }
}

}  // namespace
}  // namespace orbelune
