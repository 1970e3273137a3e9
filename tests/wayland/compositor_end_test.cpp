// When the Wayland compositor goes (killed under it), every mode that runs
// natively on Wayland ends with status 1 and one line on standard error, and
// nothing of the process is freed twice on the way out. Each run has a
// headless sway of its own, without Xwayland, so that nothing can fall back
// to X11.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "wayland/session_program.h"
#include "wayland/wayland_session.h"

namespace orbelune::test {
namespace {

constexpr double kStartSeconds = 15;
constexpr double kEndSeconds = 20;
constexpr int kRounds = 3;

struct NativeMode {
  const char* name;
  const char* argument;
  const char* window;  // as sway lists it; none: a show on our own host's covers, which it does not list
  bool password = false;
};

void PrintTo(const NativeMode& mode, std::ostream* out) { *out << mode.argument; }

class CompositorEndTest : public ::testing::TestWithParam<NativeMode> {};

// The toolkit's threads race to say that the connection broke: a few rounds
// give each of them its chance.
TEST_P(CompositorEndTest, EndsWithStatus1AndOneLineWhenTheCompositorIsKilled) {
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    WaylandSession session({Compositor::Sway, false, "sway"});
    ASSERT_NO_FATAL_FAILURE(session.Start());
    if (IsSkipped()) return;
    TempDir home;
    if (GetParam().password) RequirePassword(home);
    // No debugging output of the toolkit: only what the end itself says.
    auto program =
        StartInSession(session, true, {GetParam().argument}, home, "wayland", Terminal::Inherited,
                       {"QT_LOGGING_RULES", ORBELUNE_LSAN_OPTIONS});
    // Running, its window up (the cover: frames on the first output).
    ASSERT_TRUE(WaitUntil(kStartSeconds, [&] {
      if (!GetParam().window) return session.ScreenChanges(session.Outputs().at(0));
      for (const SwayWindow& w : session.Windows())
        if (w.name == GetParam().window) return true;
      return false;
    })) << program->ErrorOutput();
    ASSERT_TRUE(program->running()) << program->ErrorOutput();
    ASSERT_NO_FATAL_FAILURE(session.KillCompositor());
    ASSERT_TRUE(program->WaitForExit(kEndSeconds)) << "still running without a compositor";
    EXPECT_EQ(program->status(), 1) << program->ErrorOutput();
    EXPECT_EQ(NonEmptyLines(program->ErrorOutput()).size(), 1u) << program->ErrorOutput();
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CompositorEndTest,
                         ::testing::Values(NativeMode{"Show", "/s", nullptr},
                                           NativeMode{"Window", "--window", "Orbelune (window)"},
                                           NativeMode{"ProtectedShow", "/s", nullptr, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace orbelune::test
