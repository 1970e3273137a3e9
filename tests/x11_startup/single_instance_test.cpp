// Start-up against a real X server: the single-instance test by window name
// and the plain sentence when there is no display.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/user.h"
#include "support/child_process.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

// A top-level window of our own with a given name, mapped or not.
class NamedWindow {
 public:
  NamedWindow(const std::string& name, bool mapped) {
    c_ = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    id_ = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, id_, screen->root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(name.size()), name.data());
    if (mapped) xcb_map_window(c_, id_);
    xcb_aux_sync();
  }
  ~NamedWindow() {
    xcb_destroy_window(c_, id_);
    xcb_flush(c_);
    xcb_disconnect(c_);
  }
  HWND id() const { return id_; }

 private:
  void xcb_aux_sync() { free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }
  xcb_connection_t* c_;
  xcb_window_t id_;
};

struct RunResult {
  bool exited = false;  // within the time allowed
  int status = -1;
  std::string errorOutput;
};

// Runs the program with arguments and extra environment, kills it after
// `seconds`.
RunResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                     double seconds, const test::TempDir& home) {
  std::vector<std::string> argv{ORBELUNE_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> all{"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + home.file("config"),
                               "QT_QPA_PLATFORM"};  // the program chooses its own platform
  all.insert(all.end(), env.begin(), env.end());
  test::ChildProcess program(argv, all);
  RunResult result;
  result.exited = program.WaitForExit(seconds);
  result.status = program.status();
  result.errorOutput = program.ErrorOutput();
  return result;
}

TEST(FindWindowTest, FindsMappedAndUnmappedWindowsByExactName) {
  NamedWindow mapped("Orbelune test mapped", true);
  NamedWindow hidden("Orbelune test hidden", false);
  EXPECT_EQ(FindWindowA("Orbelune test mapped"), mapped.id());
  EXPECT_EQ(FindWindowA("Orbelune test hidden"), hidden.id());
  EXPECT_EQ(FindWindowA("Orbelune test"), 0u);
  EXPECT_EQ(FindWindowA("no such window anywhere"), 0u);
}

// Windows inside other windows (a window manager's frames) are found at any
// depth, and of two windows with the name the one nearer the root wins,
// wherever the other lies in the tree.
TEST(FindWindowTest, FindsWindowsAtAnyDepthNearestTheRootFirst) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  ASSERT_FALSE(xcb_connection_has_error(c));
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  auto make = [&](xcb_window_t parent, const std::string& name) {
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, parent, 0, 0, 50, 50, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(name.size()), name.data());
    return w;
  };
  const xcb_window_t frame = make(screen->root, "");
  const xcb_window_t inner = make(frame, "");
  const xcb_window_t deep = make(inner, "Orbelune test deep");
  make(inner, "Orbelune test twice");
  const xcb_window_t near = make(screen->root, "Orbelune test twice");  // above the frame
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

  EXPECT_EQ(FindWindowA("Orbelune test deep"), deep);
  EXPECT_EQ(FindWindowA("Orbelune test twice"), near);
  xcb_destroy_window(c, frame);
  xcb_destroy_window(c, near);
  xcb_disconnect(c);
}

// The show is known by what only a show sets, not by its caption: the
// show's own tests start a second one over it, and one over another
// program's windows with its caption.
TEST(SingleInstanceTest, ASecondStartOfAModeEndsAtOnceWithoutAMessage) {
  const struct { const char* caption; std::vector<std::string> args; } cases[] = {
      {"Orbelune Setup", {}},
      {"Orbelune Setup", {"/c:1234"}},
      {"Orbelune Preview", {"/p", "1234"}},
  };
  for (const auto& c : cases) {
    test::TempDir home;
    NamedWindow existing(c.caption, false);
    const RunResult r = RunProgram(c.args, {}, 10.0, home);
    EXPECT_TRUE(r.exited) << c.caption;
    EXPECT_EQ(r.status, 0) << c.caption;
    // Nothing of ours is left on the screen: no message box, no window.
    EXPECT_EQ(FindWindowA("SCRNSAVE:Orbelune 32"), 0u);
  }
}

// Sends a key to a window with xdotool.
void PressKeyIn(HWND window, const char* key) {
  const std::string command =
      "xdotool windowfocus --sync " + std::to_string(window) + " key " + key + " >/dev/null 2>&1";
  // The window may be gone by now: whether xdotool found it does not matter.
  [[maybe_unused]] const int status = std::system(command.c_str());
}

HWND WaitForWindow(const char* caption, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (const HWND w = FindWindowA(caption)) return w;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

TEST(MainTrapTest, APreviewHandleThatIsNoNumberIsReportedAndTheRunGoesOn) {
  test::TempDir home;
  std::thread answer([] {
    const HWND box = WaitForWindow("SCRNSAVE:Orbelune 32", 15.0);
    ASSERT_NE(box, 0u) << "no error box appeared";
    // The box may be mapped before it takes keys: press until it has gone.
    for (int i = 0; i < 50 && FindWindowA("SCRNSAVE:Orbelune 32") == box; ++i) {
      PressKeyIn(box, "Return");
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  const RunResult r = RunProgram({"/p", "abc"}, {}, 20.0, home);
  answer.join();
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
}

TEST(MainTrapTest, AShortPreviewSwitchIsPassedOverSilently) {
  test::TempDir home;
  const RunResult r = RunProgram({"/p"}, {}, 10.0, home);
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
}

TEST(NoDisplayTest, SaysSoInOnePlainSentence) {
  test::TempDir home;
  const RunResult r = RunProgram({"/s"}, {"DISPLAY", "QT_QPA_PLATFORM"}, 10.0, home);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errorOutput.find("Orbelune needs a display"), std::string::npos)
      << r.errorOutput;
  EXPECT_NE(r.errorOutput.find("--record"), std::string::npos);
}

}  // namespace
}  // namespace orbelune
