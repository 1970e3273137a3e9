// Every mode of Orbelune in every kind of Wayland session: weston and sway,
// each with Xwayland and without, each with the toolkit's Wayland platform
// and without it. What each cell shows is printed as a "[ cell ]" line.
//
// A mode that can run natively runs natively wherever the platform is
// installed, else through Xwayland, else says what to install. What draws
// into an X11 window by its id runs through Xwayland or says that it needs
// it. A password-protected show starts only where it can lock (natively in
// sway); elsewhere it says why, on standard error and in a box, before
// anything is shown. Nothing aborts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "wayland/desktop_share.h"
#include "wayland/session_program.h"
#include "wayland/wayland_session.h"

namespace orbelune::test {
namespace {

constexpr double kStartSeconds = 15;
constexpr double kEndSeconds = 10;
constexpr const char* kBox = "SCRNSAVE:Orbelune 32";

enum class Outcome { Native, ThroughX11, Refused };

class SessionModesTest : public ::testing::TestWithParam<SessionKind> {
 protected:
  void SetUp() override {
    session_ = std::make_unique<WaylandSession>(GetParam());
    session_->Start();
  }

  // Where a window of ours goes with or without the Wayland platform.
  Outcome WindowOutcome(bool plugin) const {
    if (plugin) return Outcome::Native;
    return GetParam().xwayland ? Outcome::ThroughX11 : Outcome::Refused;
  }

  // Sway users often set QT_QPA_PLATFORM=wayland for their whole session;
  // weston's users are left to the toolkit's own choice.
  std::unique_ptr<ChildProcess> Start(bool plugin, const std::vector<std::string>& args) {
    return StartInSession(*session_, plugin, args, home_, session_->sway() ? "wayland" : "");
  }

  // Starts a mode that runs natively or through X11; where the session offers
  // neither, checks that it says what to install, and gives nothing.
  std::unique_ptr<ChildProcess> StartWindowed(bool plugin, const std::string& mode,
                                              const std::vector<std::string>& args) {
    auto program = Start(plugin, args);
    if (WindowOutcome(plugin) != Outcome::Refused) return program;
    ExpectRefusal(*program, "apt install qt6-wayland");
    Cell(plugin, mode, "says to install qt6-wayland or Xwayland");
    return nullptr;
  }

  void Cell(bool plugin, const std::string& mode, const std::string& seen) {
    std::printf("[ cell ] %s, %s, %s: %s\n", GetParam().name,
                plugin ? "with the Wayland platform" : "without it", mode.c_str(), seen.c_str());
  }

  // Ends with status 1, saying `words`, before showing anything.
  void ExpectRefusal(ChildProcess& program, const std::string& words) {
    ASSERT_TRUE(program.WaitForExit(kEndSeconds)) << program.ErrorOutput();
    EXPECT_EQ(program.status(), 1) << program.ErrorOutput();
    EXPECT_NE(program.ErrorOutput().find(words), std::string::npos) << program.ErrorOutput();
  }

  void ExpectNoAbort(ChildProcess& program) {
    const std::string errors = program.ErrorOutput();
    EXPECT_EQ(errors.find("platform plugin"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("X11 connection broke"), std::string::npos) << errors;
  }

  // Told to stop, it ends (by the signal or by itself).
  void Stop(ChildProcess& program) {
    ExpectNoAbort(program);
    program.Signal(SIGTERM);
    EXPECT_TRUE(program.WaitForExit(kEndSeconds));
    EXPECT_NE(program.status(), 128 + SIGABRT) << program.ErrorOutput();
  }

  bool WaitForSwayWindow(const std::string& name, bool present = true) {
    return WaitUntil(kStartSeconds, [&] {
      for (const SwayWindow& w : session_->Windows())
        if (w.name == name) return present;
      return !present;
    });
  }

  bool WaitForX11Window(const std::string& name, bool shows = true) {
    return WaitUntil(kStartSeconds, [&] { return session_->X11WindowShows(name) == shows; });
  }

  // The window appears where the outcome says: natively (sway lists it;
  // weston shows it on its screen) or on Xwayland.
  void ExpectWindow(Outcome outcome, const std::string& name, ChildProcess& program, bool animates) {
    if (outcome == Outcome::ThroughX11) {
      ASSERT_TRUE(WaitForX11Window(name)) << program.ErrorOutput();
      // The user learns what would make it native.
      EXPECT_NE(program.ErrorOutput().find("apt install qt6-wayland"), std::string::npos)
          << program.ErrorOutput();
      if (animates) {
        EXPECT_TRUE(session_->X11WindowChanges(name)) << "no frames";
      }
      return;
    }
    if (session_->sway()) {
      ASSERT_TRUE(WaitForSwayWindow(name)) << program.ErrorOutput();
    } else if (animates) {
      ASSERT_TRUE(session_->ScreenChanges({})) << program.ErrorOutput();
    } else {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      ASSERT_TRUE(program.running()) << program.ErrorOutput();
    }
    // Natively: nothing of ours on Xwayland.
    EXPECT_FALSE(session_->X11WindowShows(name)) << name;
  }

  std::unique_ptr<WaylandSession> session_;
  TempDir home_;
};

TEST_P(SessionModesTest, TheSettingsDialog) {
  for (const bool plugin : {true, false}) {
    if (!plugin && !WhyPluginCannotBeHidden().empty()) GTEST_SKIP() << WhyPluginCannotBeHidden();
    const Outcome outcome = WindowOutcome(plugin);
    auto program = StartWindowed(plugin, "settings", {});
    if (!program) continue;
    ExpectWindow(outcome, "Orbelune Setup", *program, false);
    Cell(plugin, "settings", outcome == Outcome::Native ? "runs natively" : "runs through Xwayland");
    Stop(*program);
  }
}

// The settings dialog's Preview button: a full-screen test run that a key or
// a click ends, back to the dialog. Natively: Alt+R and a key, typed through
// sway's keyboard. Through Xwayland: clicks. Headless weston has neither
// keyboard nor pointer.
TEST_P(SessionModesTest, ThePreviewOfTheSettingsDialog) {
  constexpr int kPreviewX = 435, kPreviewY = 107;  // the button's middle, at 96 dpi
  if (!session_->sway()) GTEST_SKIP() << "headless weston has no keyboard and no pointer";
  for (const bool plugin : {true, false}) {
    if (!plugin && !WhyPluginCannotBeHidden().empty()) GTEST_SKIP() << WhyPluginCannotBeHidden();
    const Outcome outcome = WindowOutcome(plugin);
    if (outcome == Outcome::Refused) continue;  // as the settings dialog
    auto program = Start(plugin, {});
    ASSERT_NO_FATAL_FAILURE(ExpectWindow(outcome, "Orbelune Setup", *program, false));
    if (outcome == Outcome::ThroughX11) {
      ASSERT_TRUE(session_->ClickInX11(session_->FindX11Window("Orbelune Setup"), kPreviewX, kPreviewY));
      ASSERT_TRUE(WaitForX11Window("Orbelune")) << program->ErrorOutput();
      ASSERT_TRUE(session_->ClickInX11(session_->FindX11Window("Orbelune"), 100, 100));
      EXPECT_TRUE(WaitForX11Window("Orbelune", false)) << "a click does not end the test run";
      Cell(plugin, "Preview", "runs through Xwayland, a click ends it");
    } else {
      ASSERT_TRUE(session_->Type("-M alt r -m alt"));
      ASSERT_TRUE(WaitForSwayWindow("Orbelune")) << program->ErrorOutput();
      ASSERT_TRUE(session_->Type("x"));
      EXPECT_TRUE(WaitForSwayWindow("Orbelune", false)) << "a key does not end the test run";
      Cell(plugin, "Preview", "runs natively, a key ends it");
    }
    EXPECT_TRUE(program->running()) << "the dialog went with the test run";
    Stop(*program);
  }
}

TEST_P(SessionModesTest, WindowMode) {
  for (const bool plugin : {true, false}) {
    if (!plugin && !WhyPluginCannotBeHidden().empty()) GTEST_SKIP() << WhyPluginCannotBeHidden();
    const Outcome outcome = WindowOutcome(plugin);
    auto program = StartWindowed(plugin, "--window", {"--window"});
    if (!program) continue;
    ASSERT_NO_FATAL_FAILURE(ExpectWindow(outcome, "Orbelune (window)", *program, true));
    if (outcome == Outcome::Native && session_->sway()) {
      for (const SwayWindow& w : session_->Windows()) {
        if (w.name == "Orbelune (window)") {
          EXPECT_TRUE(session_->ScreenChanges({w.name, w.x, w.y, w.width, w.height})) << "no frames";
        }
      }
      ASSERT_TRUE(session_->Type("-k Escape"));
      ASSERT_TRUE(program->WaitForExit(kEndSeconds)) << "Escape does not end it";
      EXPECT_EQ(program->status(), 0) << program->ErrorOutput();
      Cell(plugin, "--window", "runs natively, Escape ends it");
      continue;
    }
    Cell(plugin, "--window", outcome == Outcome::Native ? "runs natively" : "runs through Xwayland");
    Stop(*program);
  }
}

// The look at `area` is the show's: dark, next to none of the desktop.
bool Covered(const WaylandSession& session, const Output& area) {
  return DesktopShare(session.Look(area)) < kDesktopSeen;
}

// Full screen on every output; a key ends it. Natively the show is drawn by
// Orbelune's own Wayland host (overlays of sway's layer shell, full-screen
// windows of weston's shell), which puts no window of the toolkit's in the
// session: it is seen on the screen itself.
TEST_P(SessionModesTest, TheShow) {
  for (const bool plugin : {true, false}) {
    if (!plugin && !WhyPluginCannotBeHidden().empty()) GTEST_SKIP() << WhyPluginCannotBeHidden();
    const Outcome outcome = WindowOutcome(plugin);
    // Weston's shell draws the desktop a moment after weston starts: the
    // show is to hide it, not to come before it.
    if (outcome == Outcome::Native && !session_->sway()) {
      ASSERT_TRUE(WaitUntil(kStartSeconds, [&] { return DesktopShare(session_->Look({})) > 0.5; }))
          << "the desktop does not show";
    }
    auto program = StartWindowed(plugin, "/s", {"/s"});
    if (!program) continue;
    if (outcome == Outcome::Native) {
      const auto outputs = session_->sway() ? session_->Outputs() : std::vector<Output>{{}};
      ASSERT_TRUE(WaitUntil(kStartSeconds, [&] {
        return std::all_of(outputs.begin(), outputs.end(), [&](const Output& o) { return Covered(*session_, o); });
      })) << "the desktop shows: " << program->ErrorOutput();
      if (!session_->sway()) {
        EXPECT_TRUE(session_->ScreenChanges({})) << "no frames";
      }
      EXPECT_FALSE(session_->X11WindowShows("Orbelune")) << "the show went through Xwayland";
    } else {
      ASSERT_NO_FATAL_FAILURE(ExpectWindow(outcome, "Orbelune", *program, true));
    }
    if (outcome == Outcome::ThroughX11) {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      // Xwayland and the show live on (weston's X window manager once
      // aborted on the show's windows, and Xwayland went with it).
      EXPECT_TRUE(session_->X11Alive()) << "Xwayland ended";
      ASSERT_TRUE(program->running()) << program->ErrorOutput();
      std::string seen = "runs through Xwayland";
      if (session_->sway()) {
        // Sway's Xwayland has its two outputs: a window over each.
        EXPECT_TRUE(session_->X11WindowShows("Orbelune Monitor"));
        seen += " over every output";
        // Sway gives its keyboard to no X window that bypasses its window
        // manager: seen here, not required.
        ASSERT_TRUE(session_->Type("a"));
        if (!program->WaitForExit(1)) seen += "; keys typed on sway's keyboard do not reach it";
      }
      if (program->running() && session_->sway()) {
        ASSERT_TRUE(session_->ClickInX11(session_->FindX11Window("Orbelune"), 100, 100));
        ASSERT_TRUE(program->WaitForExit(kEndSeconds)) << "a click does not end the show";
        seen += "; a click ends it";
        EXPECT_EQ(program->status(), 0) << program->ErrorOutput();
      }
      Cell(plugin, "/s", seen);
      if (program->running()) Stop(*program);
      continue;
    }
    // A second show ends at once: no client can see another's windows, so
    // the show marks the session.
    auto second = Start(plugin, {"/s"});
    ASSERT_TRUE(second->WaitForExit(kEndSeconds)) << "a second show runs";
    EXPECT_EQ(second->status(), 0) << second->ErrorOutput();
    ASSERT_TRUE(program->running());
    if (!session_->sway()) {
      Cell(plugin, "/s", "runs natively; a second /s ends at once");
      Stop(*program);
      continue;
    }
    // Natively in sway: each of its two outputs covered whole, each with
    // frames of its own, and a key ends it.
    for (const Output& o : session_->Outputs()) {
      EXPECT_TRUE(Covered(*session_, o)) << o.name << " is not covered";
      EXPECT_TRUE(session_->ScreenChanges(o)) << "no frames on " << o.name;
    }
    ASSERT_TRUE(session_->Type("a"));
    ASSERT_TRUE(program->WaitForExit(kEndSeconds)) << "a key does not end the show";
    EXPECT_EQ(program->status(), 0) << program->ErrorOutput();
    Cell(plugin, "/s", "runs natively, full screen on every output, a key ends it; a second /s ends at once");
  }
}

// A password-protected show that cannot lock a Wayland session (weston
// offers no way to; through Xwayland no program can) says so before
// anything is shown, and does not start. Natively in sway it locks
// (session_lock_test.cpp). Started from a terminal, it says so in a box as
// well; started without one (by an idle daemon), it ends at once.
TEST_P(SessionModesTest, AShowWithAPasswordSaysItCannotLockAndDoesNotStart) {
  RequirePassword(home_);
  for (const bool plugin : {true, false}) {
    if (!plugin && !WhyPluginCannotBeHidden().empty()) GTEST_SKIP() << WhyPluginCannotBeHidden();
    const Outcome outcome = WindowOutcome(plugin);
    if (session_->sway() && outcome == Outcome::Native) {
      Cell(plugin, "/s with a password", "locks the session (the lock tests)");
      continue;
    }
    if (outcome != Outcome::Refused) {
      auto unseen = StartInSession(*session_, plugin, {"/s"}, home_, session_->sway() ? "wayland" : "",
                                   Terminal::None);
      ASSERT_TRUE(unseen->WaitForExit(kEndSeconds)) << "waits on a box that nobody sees";
      EXPECT_EQ(unseen->status(), 1) << unseen->ErrorOutput();
      EXPECT_NE(unseen->ErrorOutput().find("cannot lock the screen"), std::string::npos)
          << unseen->ErrorOutput();
      Cell(plugin, "/s with a password, no terminal", "says it cannot lock (standard error), status 1 at once");
    }
    auto program = outcome == Outcome::Refused
                       ? StartWindowed(plugin, "/s with a password", {"/s"})
                       : StartInSession(*session_, plugin, {"/s"}, home_,
                                        session_->sway() ? "wayland" : "", Terminal::Own);
    if (!program) continue;
    ASSERT_TRUE(WaitUntil(kStartSeconds, [&] {
      return program->ErrorOutput().find("cannot lock the screen") != std::string::npos;
    })) << program->ErrorOutput();
    EXPECT_NE(program->ErrorOutput().find("Wayland session"), std::string::npos) << program->ErrorOutput();
    ASSERT_NO_FATAL_FAILURE(ExpectWindow(outcome, kBox, *program, false));
    EXPECT_FALSE(session_->X11WindowShows("Orbelune")) << "a show over the desktop";
    if (session_->sway() || outcome == Outcome::ThroughX11) {
      for (const SwayWindow& w : session_->Windows()) EXPECT_NE(w.name, "Orbelune") << "a show";
      if (outcome == Outcome::Native)
        ASSERT_TRUE(session_->Type("-k Return"));
      else
        session_->other().SendClose(session_->FindX11Window(kBox));
      ASSERT_TRUE(program->WaitForExit(kEndSeconds)) << "the box cannot be answered";
      EXPECT_EQ(program->status(), 1) << "told a screen-saver daemon that the screen is locked";
      Cell(plugin, "/s with a password", "says it cannot lock (box, standard error), no show, status 1");
      continue;
    }
    Cell(plugin, "/s with a password", "says it cannot lock (box, standard error), no show");
    Stop(*program);
  }
}

// /a says, before its dialog, whether a show with a password can lock this
// session: sway can be locked, weston cannot.
TEST_P(SessionModesTest, PasswordChangeSaysWhetherTheSessionCanLock) {
  auto program = Start(true, {"/a"});
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] {
    return program->ErrorOutput().find("This Wayland session") != std::string::npos;
  })) << program->ErrorOutput();
  const std::string said = session_->sway() ? "This Wayland session can be locked"
                                            : "This Wayland session cannot be locked";
  EXPECT_NE(program->ErrorOutput().find(said), std::string::npos) << program->ErrorOutput();
  Cell(true, "/a", said);
  Stop(*program);
}

// What draws into an X11 window by its id: --root (the root window without a
// daemon's), the daemon's -window-id and /p ID.
TEST_P(SessionModesTest, ModesThatDrawIntoAnX11Window) {
  const struct {
    const char* mode;
    std::vector<std::string> args;  // the window's id follows when there is one
  } modes[] = {{"--root", {"--root"}}, {"daemon mode", {"-window-id"}}, {"/p ID", {"/p"}}};
  for (const auto& m : modes) {
    std::vector<std::string> args = m.args;
    xcb_window_t window = 0;
    if (args[0] != "--root") {
      window = GetParam().xwayland ? session_->other().CreateWindow(200, 150) : 0x200001;
      args.push_back(std::to_string(window));
    }
    auto program = Start(true, args);
    if (!GetParam().xwayland) {
      ExpectRefusal(*program, "apt install xwayland");
      Cell(true, m.mode, "says it needs Xwayland");
      continue;
    }
    if (window != 0) {
      EXPECT_TRUE(WaitUntil(kStartSeconds, [&] { return !session_->other().Children(window).empty(); }))
          << m.mode << ": nothing in the window: " << program->ErrorOutput();
    } else {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      EXPECT_TRUE(program->running()) << program->ErrorOutput();
    }
    Cell(true, m.mode, "runs through Xwayland");
    Stop(*program);
  }
}

TEST_P(SessionModesTest, TheRecorderNeedsNoDisplay) {
  const std::string file = home_.file("show.webp");
  auto program = Start(true, {"--record", file, "--frames", "5", "--size", "200x150"});
  ASSERT_TRUE(program->WaitForExit(60)) << program->ErrorOutput();
  EXPECT_EQ(program->status(), 0) << program->ErrorOutput();
  EXPECT_TRUE(std::filesystem::exists(file));
  Cell(true, "--record", "records");
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionModesTest,
    ::testing::Values(SessionKind{Compositor::Weston, false, "weston"},
                      SessionKind{Compositor::Weston, true, "weston+Xwayland"},
                      SessionKind{Compositor::Sway, false, "sway"},
                      SessionKind{Compositor::Sway, true, "sway+Xwayland"}),
    [](const auto& test) {
      std::string name = test.param.name;
      for (char& c : name)
        if (c == '+') c = '_';
      return name;
    });

}  // namespace
}  // namespace orbelune::test
