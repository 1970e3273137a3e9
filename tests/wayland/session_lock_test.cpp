// A password-protected show locks a Wayland session whose compositor offers
// a way to: sway 1.7's layer shell with the input inhibitor. Each output is
// read back with grim: the show is dark, while the session's background and
// the settings dialog of another program are not, so an output left
// uncovered, or a window of another program seen through the lock, shows.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "wayland/session_program.h"
#include "wayland/wayland_session.h"

namespace orbelune::test {
namespace {

constexpr double kStartSeconds = 15;
constexpr double kEndSeconds = 10;
constexpr double kSeen = 0.02;  // more of the desktop than this, and it shows
constexpr const char* kPassword = "wayland";  // RequirePassword's

bool Near(const QColor& c, int rgb) {
  return std::abs(c.red() - (rgb >> 16)) < 16 && std::abs(c.green() - ((rgb >> 8) & 0xff)) < 16 &&
         std::abs(c.blue() - (rgb & 0xff)) < 16;
}

// The share of an image's pixels that only the desktop shows: the session's
// background (#3366cc), sway's title bars (#285577) and the light greys of
// the toolkit's windows (the settings dialog). The show is dark, with white
// and coloured dots and text.
double DesktopShare(const QImage& image) {
  if (image.isNull()) return 1;
  const QImage small = image.scaled(320, 180).convertToFormat(QImage::Format_RGB32);
  int desktop = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const QColor c = small.pixelColor(x, y);
      const int low = std::min({c.red(), c.green(), c.blue()});
      const int high = std::max({c.red(), c.green(), c.blue()});
      const bool grey = low > 0xa8 && high < 0xf4 && high - low < 16;
      if (Near(c, 0x3366cc) || Near(c, 0x285577) || grey) ++desktop;
    }
  return static_cast<double>(desktop) / (small.width() * small.height());
}

class SessionLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<WaylandSession>(SessionKind{Compositor::Sway, false, "sway"});
    ASSERT_NO_FATAL_FAILURE(session_->Start());
    RequirePassword(home_);
  }

  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& args, const TempDir& home) {
    return StartInSession(*session_, true, args, home, "wayland");
  }

  bool Covered(const Output& o) const { return DesktopShare(session_->Look(o)) < kSeen; }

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

  // A key brings the prompt up; the password and Enter follow.
  void Answer(const std::string& password) {
    ASSERT_TRUE(session_->Type("x"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(session_->Type(password));
    ASSERT_TRUE(session_->Type("-k Return"));
  }

  void Unlock(ChildProcess& show) {
    ASSERT_NO_FATAL_FAILURE(Answer(kPassword));
    ASSERT_TRUE(show.WaitForExit(kEndSeconds)) << "the right password does not unlock";
    EXPECT_EQ(show.status(), 0) << show.ErrorOutput();
  }

  bool WaitForSwayWindow(const std::string& name) {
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
TEST_F(SessionLockTest, LocksEveryOutputUntilTheRightPassword) {
  auto dialog = Start({}, otherHome_);
  ASSERT_TRUE(WaitForSwayWindow("Orbelune Setup")) << dialog->ErrorOutput();
  auto keyed = Start({"--window"}, otherHome_);
  ASSERT_TRUE(WaitForSwayWindow("Orbelune (window)")) << keyed->ErrorOutput();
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
  // The prompt, with its refusal, shows on the first output; the others stay dark.
  for (const Output& o : session_->Outputs())
    if (o.name != session_->Outputs().front().name) EXPECT_TRUE(Covered(o)) << o.name;
  // After the refusal's hold, the right one.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_NO_FATAL_FAILURE(Unlock(*show));
  EXPECT_TRUE(WaitUntil(kStartSeconds, [&] { return NoOutputCovered(); })) << "still covered";
  // Keys reach the other program again: what the lock kept from it.
  ASSERT_TRUE(session_->Type("-k Escape"));
  EXPECT_TRUE(keyed->WaitForExit(kEndSeconds)) << "Escape does not end the window even unlocked";
  std::printf("[ cell ] sway %s: locks (%s)\n", session_->Version().c_str(),
              "layer-shell overlays with the input inhibitor");
  dialog->Signal(SIGTERM);
  dialog->WaitForExit(kEndSeconds);
}

// An output that comes during the lock is covered too.
TEST_F(SessionLockTest, AnOutputAddedDuringTheLockIsCovered) {
  auto show = Lock();
  ASSERT_TRUE(show);
  const std::size_t before = session_->Outputs().size();
  ASSERT_TRUE(session_->SwayCommand("create_output"));
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] { return session_->Outputs().size() == before + 1; }));
  EXPECT_TRUE(WaitUntil(kStartSeconds, [&] { return EveryOutputCovered(); })) << "the new output shows the desktop";
  ASSERT_NO_FATAL_FAILURE(Unlock(*show));
}

// A second /s ends at once and leaves the lock as it was.
TEST_F(SessionLockTest, ASecondShowDoesNotLockAgain) {
  auto show = Lock();
  ASSERT_TRUE(show);
  auto second = Start({"/s"}, home_);
  ASSERT_TRUE(second->WaitForExit(kEndSeconds)) << "a second show runs";
  EXPECT_EQ(second->status(), 0) << second->ErrorOutput();
  EXPECT_TRUE(EveryOutputCovered());
  ASSERT_NO_FATAL_FAILURE(Unlock(*show));
}

}  // namespace
}  // namespace orbelune::test
