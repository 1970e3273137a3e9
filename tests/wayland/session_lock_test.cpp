// A password-protected show locks a Wayland session whose compositor offers
// a way to: sway 1.7's layer shell with the input inhibitor. Each output is
// read back with grim: the show is dark, while the session's background and
// the settings dialog of another program are not, so an output left
// uncovered, or a window of another program seen through the lock, shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "wayland/desktop_share.h"
#include "wayland/session_program.h"
#include "wayland/wayland_session.h"

namespace orbelune::test {
namespace {

constexpr double kStartSeconds = 15;
constexpr double kEndSeconds = 10;
constexpr const char* kPassword = "wayland";  // RequirePassword's

// The compositors, and how each locks: Debian 12's sway (the layer shell
// with the input inhibitor) here; Debian 13's sway and labwc (the session
// lock) in the Debian 13 root.
struct LockSession {
  SessionKind kind;
  bool sessionLock;
};

void PrintTo(const LockSession& session, std::ostream* os) { *os << session.kind.name; }

class SessionLockTest : public ::testing::TestWithParam<LockSession> {
 protected:
  void SetUp() override {
    SessionKind kind = GetParam().kind;
    if (kind.root) {
      std::string why;
      static const std::string root = Debian13Root(&why);
      if (root.empty()) GTEST_SKIP() << why;
      kind.root = root.c_str();
    }
    session_ = std::make_unique<WaylandSession>(kind);
    ASSERT_NO_FATAL_FAILURE(session_->Start());
    if (IsSkipped()) return;
    RequirePassword(home_);
  }

  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& args, const TempDir& home) {
    return StartInSession(*session_, true, args, home, "wayland");
  }

  bool Covered(const Output& o) const { return DesktopShare(session_->Look(o)) < kDesktopSeen; }

  bool EveryOutputCovered() const {
    const auto outputs = session_->Outputs();
    return !outputs.empty() &&
           std::all_of(outputs.begin(), outputs.end(), [&](const Output& o) { return Covered(o); });
  }

  bool NoOutputCovered() const {
    const auto outputs = session_->Outputs();
    return std::none_of(outputs.begin(), outputs.end(), [&](const Output& o) { return Covered(o); });
  }

  // The protected show, locked: every output dark.
  std::unique_ptr<ChildProcess> Lock() {
    auto show = Start({"/s"}, home_);
    EXPECT_TRUE(WaitUntil(kStartSeconds, [&] { return EveryOutputCovered(); })) << show->ErrorOutput();
    EXPECT_FALSE(show->WaitForExit(0)) << show->ErrorOutput();
    return show;
  }

  // A key brings the prompt up (its box shows on one output); the password
  // and Enter follow.
  void Answer(const std::string& password) {
    ASSERT_TRUE(session_->Type("x"));
    ASSERT_TRUE(WaitUntil(kEndSeconds, [&] { return !EveryOutputCovered(); })) << "no prompt";
    ASSERT_TRUE(session_->Type(password));
    ASSERT_TRUE(session_->Type("-k Return"));
  }

  void Unlock(ChildProcess& show) {
    ASSERT_NO_FATAL_FAILURE(Answer(kPassword));
    ASSERT_TRUE(show.WaitForExit(kEndSeconds)) << "the right password does not unlock";
    EXPECT_EQ(show.status(), 0) << show.ErrorOutput();
  }

  // Sway lists its windows; elsewhere the program is given a moment.
  bool WaitForWindow(const std::string& name, ChildProcess& program) {
    if (!session_->sway()) {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      return !program.WaitForExit(0);
    }
    return WaitUntil(kStartSeconds, [&] {
      for (const SwayWindow& w : session_->Windows())
        if (w.name == name) return true;
      return false;
    });
  }

  std::unique_ptr<WaylandSession> session_;
  TempDir home_, otherHome_;
};

// Another program's windows (its settings dialog, and a window that ends on
// Escape) are hidden and get no key while locked; a wrong password holds the
// lock, the right one ends it with status 0, and the windows are back.
TEST_P(SessionLockTest, LocksEveryOutputUntilTheRightPassword) {
  auto dialog = Start({}, otherHome_);
  ASSERT_TRUE(WaitForWindow("Orbelune Setup", *dialog));
  auto keyed = Start({"--window"}, otherHome_);
  ASSERT_TRUE(WaitForWindow("Orbelune (window)", *keyed));
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] { return NoOutputCovered(); })) << "dark before the lock";

  auto show = Lock();
  ASSERT_TRUE(show);
  // Escape brings the prompt up, a second one cancels it: neither reaches
  // the window that Escape would end.
  ASSERT_TRUE(session_->Type("-k Escape"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(session_->Type("-k Escape"));
  EXPECT_FALSE(keyed->WaitForExit(1)) << "another program got a key through the lock";

  ASSERT_NO_FATAL_FAILURE(Answer("not the password"));
  EXPECT_FALSE(show->WaitForExit(1)) << "a wrong password unlocked";
  // The prompt, with its refusal, shows on one output; the others stay dark.
  const auto outputs = session_->Outputs();
  EXPECT_GE(std::count_if(outputs.begin(), outputs.end(), [&](const Output& o) { return Covered(o); }) + 1,
            static_cast<std::ptrdiff_t>(outputs.size()));
  // After the refusal's hold, the right one.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_NO_FATAL_FAILURE(Unlock(*show));
  EXPECT_TRUE(WaitUntil(kStartSeconds, [&] { return NoOutputCovered(); })) << "still covered";
  // Keys reach the other program again: what the lock kept from it. (The
  // compositor may give the keyboard back a moment after the lock.)
  for (int tries = 0; tries < 3 && !keyed->WaitForExit(0); ++tries) {
    ASSERT_TRUE(session_->Type("-k Escape"));
    keyed->WaitForExit(2);
  }
  EXPECT_FALSE(keyed->running()) << "Escape does not end the window even unlocked";
  std::printf("[ cell ] %s: locks (%s)\n", GetParam().kind.name,
              GetParam().sessionLock ? "ext_session_lock_v1" : "layer-shell overlays with the input inhibitor");
  dialog->Signal(SIGTERM);
  dialog->WaitForExit(kEndSeconds);
}

// An output that comes during the lock is covered too, and one that goes
// takes nothing else with it: the flight goes on where an output is left.
TEST_P(SessionLockTest, OutputsAddedAndRemovedDuringTheLockAreFollowed) {
  if (!session_->CanAddOutputs()) GTEST_SKIP() << GetParam().kind.name << " adds no outputs on demand";
  auto show = Lock();
  ASSERT_TRUE(show);
  const auto before = session_->Outputs();
  ASSERT_TRUE(session_->SwayCommand("create_output"));
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] { return session_->Outputs().size() == before.size() + 1; }));
  EXPECT_TRUE(WaitUntil(kStartSeconds, [&] { return EveryOutputCovered(); })) << "the new output shows the desktop";
  if (session_->CanUnplugOutputs()) {
    // The first output, where the flight is.
    ASSERT_TRUE(session_->SwayCommand("output " + before.front().name + " unplug"));
    ASSERT_TRUE(WaitUntil(kStartSeconds, [&] { return session_->Outputs().size() == before.size(); }));
    EXPECT_FALSE(show->WaitForExit(1)) << show->ErrorOutput();
    EXPECT_TRUE(EveryOutputCovered());
    bool flies = false;
    for (const Output& o : session_->Outputs()) flies = flies || session_->ScreenChanges(o);
    EXPECT_TRUE(flies) << "no flight after the first output went";
  } else {
    std::printf("[ cell ] %s: no output can be taken away (no unplug)\n", GetParam().kind.name);
  }
  ASSERT_NO_FATAL_FAILURE(Unlock(*show));
}

// A second /s ends at once and leaves the lock as it was.
TEST_P(SessionLockTest, ASecondShowDoesNotLockAgain) {
  auto show = Lock();
  ASSERT_TRUE(show);
  auto second = Start({"/s"}, home_);
  ASSERT_TRUE(second->WaitForExit(kEndSeconds)) << "a second show runs";
  EXPECT_EQ(second->status(), 0) << second->ErrorOutput();
  EXPECT_TRUE(EveryOutputCovered());
  ASSERT_NO_FATAL_FAILURE(Unlock(*show));
}

// Under a session lock the session outlives the program: killed, it leaves
// every output covered (sway shows red), the other program still gets no
// key, and a new show takes the lock over and ends it with the password.
TEST_P(SessionLockTest, KilledUnderASessionLockTheSessionStaysLocked) {
  if (!GetParam().sessionLock) GTEST_SKIP() << "the layer shell's lock goes with the program";
  auto keyed = Start({"--window"}, otherHome_);
  ASSERT_TRUE(WaitForWindow("Orbelune (window)", *keyed));
  auto show = Lock();
  ASSERT_TRUE(show);
  show->Signal(SIGKILL);
  ASSERT_TRUE(show->WaitForExit(kEndSeconds));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(EveryOutputCovered()) << "the desktop shows after the locker died";
  ASSERT_TRUE(session_->Type("-k Escape"));
  EXPECT_FALSE(keyed->WaitForExit(1)) << "another program got a key after the locker died";
  auto again = Lock();
  ASSERT_TRUE(again);
  ASSERT_NO_FATAL_FAILURE(Unlock(*again));
  EXPECT_TRUE(WaitUntil(kStartSeconds, [&] { return NoOutputCovered(); })) << "still locked";
  std::printf("[ cell ] %s: killed, the session stays locked; a new /s takes the lock over\n",
              GetParam().kind.name);
}

INSTANTIATE_TEST_SUITE_P(
    Compositors, SessionLockTest,
    ::testing::Values(LockSession{{Compositor::Sway, false, "sway 1.7"}, false},
                      LockSession{{Compositor::Sway, false, "sway 1.10", "debian13"}, true},
                      LockSession{{Compositor::Labwc, false, "labwc", "debian13"}, true}),
    [](const auto& test) {
      std::string name = test.param.kind.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace orbelune::test
