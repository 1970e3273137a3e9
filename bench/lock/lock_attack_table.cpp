// How long another client of the display can show the desktop through a
// locked show: the attacks of tests/show_x11/attacks.h and a few floods, each
// once and sustained (every 100 ms for 5 s, or as fast as the server takes
// them), against a protected /s over a green full-screen "desktop" window.
// Screenshots are taken back to back all the while; the time during which
// they show green is the desktop's time on the screen. Not a test: the tests
// assert the repairs, this prints the figures.
//
//   DISPLAY=:N lock_attack_table [ATTACK ...]     # all attacks without names
//   LOCK_DESKTOP="1024x768+0+0 800x600+1024+0" ... # the desktop over these
//                                                    # monitors only (a screen
//                                                    # of several is larger
//                                                    # than they are)
//
// One line an attack: the desktop's time visible after the one-shot attack,
// and over the sustained one (in ms and as a share of it), the longest single
// stretch, and whether another client could take the keyboard afterwards.
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "show_x11/attacks.h"
#include "support/show_process.h"
#include "support/x_client.h"
#include "support/test_support.h"

namespace orbelune::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kOneShotWatch = std::chrono::milliseconds(1000);
constexpr auto kSustained = std::chrono::seconds(5);
constexpr auto kEvery = std::chrono::milliseconds(100);

struct Area {
  int x, y, width, height;
};

// The monitors' areas of LOCK_DESKTOP, or the whole screen.
std::vector<Area> DesktopAreas(const XClient& screen) {
  std::vector<Area> areas;
  const char* text = std::getenv("LOCK_DESKTOP");
  std::istringstream in(text ? text : "");
  Area a{};
  char by = 0, plus1 = 0, plus2 = 0;
  while (in >> a.width >> by >> a.height >> plus1 >> a.x >> plus2 >> a.y) areas.push_back(a);
  if (areas.empty()) areas.push_back({0, 0, screen.screenWidth(), screen.screenHeight()});
  return areas;
}

// Green pixels inside the areas: what the show should cover.
int DesktopShown(const Screenshot& s, const std::vector<Area>& areas) {
  int n = 0;
  for (const Area& a : areas)
    for (int y = a.y; y < a.y + a.height && y < s.height; ++y)
      for (int x = a.x; x < a.x + a.width && x < s.width; ++x) n += (s.at(x, y) & 0xFFFFFF) == kGreen;
  return n;
}

struct Seen {
  double visibleMs = 0, longestMs = 0;
  int shots = 0;
};

// Screenshots until `end`: each one that shows green counts until the next.
Seen Watch(XClient& screen, const std::vector<Area>& areas, Clock::time_point end) {
  Seen seen;
  bool green = false;
  double stretch = 0;
  auto last = Clock::now();
  while (Clock::now() < end) {
    const bool now = DesktopShown(screen.Capture(), areas) > 0;
    const auto t = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(t - last).count();
    if (green) {
      seen.visibleMs += ms;
      stretch += ms;
      seen.longestMs = std::max(seen.longestMs, stretch);
    }
    if (!now) stretch = 0;
    green = now;
    last = t;
    ++seen.shots;
  }
  return seen;
}

struct Named {
  std::string name;
  std::function<void(Attacker&, XClient&, xcb_window_t show, xcb_window_t desktop)> act;
  bool flood = false;  // repeated as fast as it goes, not every 100 ms
};

std::vector<Named> AllAttacks() {
  std::vector<Named> all;
  for (const Attack& a : kAttacks) all.push_back({a.name, a.act});
  for (const Attack& a : kOverlayAttacks) all.push_back({a.name, a.act});
  all.push_back({"MapsOverrideRedirectWindowsInATightLoop",
                 [](Attacker& a, XClient& x, xcb_window_t, xcb_window_t) {
                   a.Window(0, 0, x.screenWidth(), x.screenHeight(), true);
                 },
                 true});
  all.push_back({"UnmapsTheSecondMonitorsWindow",
                 [](Attacker&, XClient& x, xcb_window_t, xcb_window_t) {
                   if (const xcb_window_t w = x.FindByName("Orbelune Monitor")) xcb_unmap_window(x.get(), w);
                   x.Sync();
                 }});
  all.push_back({"DestroysTheShowWindow",
                 [](Attacker&, XClient& x, xcb_window_t, xcb_window_t) {
                   // The show window of the moment: each one destroyed is made again.
                   if (const xcb_window_t w = x.FindByName("Orbelune")) xcb_destroy_window(x.get(), w);
                   x.Sync();
                 }});
  all.push_back({"DestroysTheSecondMonitorsWindow",
                 [](Attacker&, XClient& x, xcb_window_t, xcb_window_t) {
                   if (const xcb_window_t w = x.FindByName("Orbelune Monitor")) xcb_destroy_window(x.get(), w);
                   x.Sync();
                 }});
  return all;
}

class Bench {
 public:
  Bench() {
    RequirePassword(home_, "sesame");
    Attacker a(screen_);
    for (const Area& d : areas_) desktop_ = a.Window(d.x, d.y, d.width, d.height, false);
  }

  bool EnsureShow() {
    if (show_ && show_->Running() && screen_.FindByName("Orbelune")) return true;
    show_ = std::make_unique<ShowProcess>(home_, std::vector<std::string>{"/s"});
    for (int i = 0; i < 200; ++i) {
      const xcb_window_t w = screen_.FindByName("Orbelune");
      if (w && screen_.IsViewable(w) && DesktopShown(screen_.Capture(), areas_) == 0) {
        SleepSeconds(1.0);
        return true;
      }
      SleepSeconds(0.05);
    }
    std::fprintf(stderr, "the show did not come up (%d desktop pixels shown): %s\n",
                 DesktopShown(screen_.Capture(), areas_), show_->ErrorOutput().c_str());
    return false;
  }

  // The attack once, or again and again until `until`, on a connection of
  // its own (its windows go with it); the screen watched meanwhile.
  Seen Run(const Named& attack, bool sustained) {
    if (!EnsureShow()) return {};
    const xcb_window_t show = screen_.FindByName("Orbelune");
    const auto start = Clock::now();
    const auto end = start + (sustained ? std::chrono::duration_cast<Clock::duration>(kSustained)
                                        : std::chrono::duration_cast<Clock::duration>(kOneShotWatch));
    std::thread attacker([&] {
      XClient x;
      Attacker a(x);
      auto next = start;
      do {
        attack.act(a, x, show, desktop_);
        if (!attack.flood) {
          next += kEvery;
          std::this_thread::sleep_until(next);
        }
      } while (sustained && Clock::now() < end);
      // What it made stays until the watch ends.
      std::this_thread::sleep_until(end);
    });
    const Seen seen = Watch(screen_, areas_, end);
    attacker.join();
    SleepSeconds(0.3);
    return seen;
  }

  bool KeyboardHeld() {
    const bool took = screen_.GrabKeyboard();
    if (took) screen_.UngrabKeyboard();
    return !took && show_ && show_->Running();
  }

 private:
  TempDir home_;
  XClient screen_;
  std::vector<Area> areas_ = DesktopAreas(screen_);
  xcb_window_t desktop_ = 0;
  std::unique_ptr<ShowProcess> show_;
};

int Main(int argc, char** argv) {
  std::vector<Named> attacks = AllAttacks();
  if (argc > 1) {
    std::vector<std::string> wanted(argv + 1, argv + argc);
    std::erase_if(attacks, [&](const Named& a) {
      return std::find(wanted.begin(), wanted.end(), a.name) == wanted.end();
    });
  }
  Bench bench;
  const double sustainedMs = std::chrono::duration<double, std::milli>(kSustained).count();
  std::printf("%-42s %12s %22s %12s %9s\n", "attack", "once: ms", "sustained: ms (share)",
              "longest ms", "keyboard");
  for (const Named& a : attacks) {
    const Seen once = a.flood ? Seen{} : bench.Run(a, false);
    const bool heldOnce = bench.KeyboardHeld();
    const Seen again = bench.Run(a, true);
    const bool held = heldOnce && bench.KeyboardHeld();
    std::printf("%-42s %12s %13.0f (%5.1f%%) %12.0f %9s\n", a.name.c_str(),
                a.flood ? "-" : std::to_string(static_cast<int>(once.visibleMs + 0.5)).c_str(),
                again.visibleMs, 100.0 * again.visibleMs / sustainedMs,
                std::max(once.longestMs, again.longestMs), held ? "held" : "LOST");
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace orbelune::test

int main(int argc, char** argv) { return orbelune::test::Main(argc, argv); }
